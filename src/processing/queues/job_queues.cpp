#include "processing/queues/job_queues.h"

#include <algorithm>
#include <cstdint>

#include "core/text/format.h"

namespace velmora {
namespace {

template <typename Record>
std::vector<Record*> takeFromBack(std::vector<Record*>& queue, std::size_t most) {
  const std::size_t count = std::min(most, queue.size());
  std::vector<Record*> taken(queue.rbegin(), queue.rbegin() + static_cast<std::ptrdiff_t>(count));
  queue.resize(queue.size() - count);
  return taken;
}

}  // namespace

void JobQueues::push(SongQueue queue, Song& song) {
  const std::lock_guard lock(mutex_);
  songsOf(queue).push_back(&song);
}

void JobQueues::pushFront(SongQueue queue, Song& song) {
  const std::lock_guard lock(mutex_);
  songsOf(queue).insert(songsOf(queue).begin(), &song);
}

void JobQueues::push(Artist& artist) {
  const std::lock_guard lock(mutex_);
  artists_.push_back(&artist);
}

void JobQueues::push(Genre& genre) {
  const std::lock_guard lock(mutex_);
  genres_.push_back(&genre);
}

std::vector<Song*> JobQueues::take(SongQueue queue, std::size_t most) {
  const std::lock_guard lock(mutex_);
  return takeFromBack(songsOf(queue), most);
}

std::vector<Artist*> JobQueues::takeArtists(std::size_t most) {
  const std::lock_guard lock(mutex_);
  return takeFromBack(artists_, most);
}

std::vector<Genre*> JobQueues::takeGenres(std::size_t most) {
  const std::lock_guard lock(mutex_);
  return takeFromBack(genres_, most);
}

Song* JobQueues::takeOne(SongQueue queue) {
  const auto taken = take(queue, 1);
  return taken.empty() ? nullptr : taken.front();
}

void JobQueues::removeFromQueues(const Song& song) {
  const std::lock_guard lock(mutex_);
  for (auto& queue : songs_) std::erase(queue, &song);
}

void JobQueues::removeFromArtistQueue(const Artist& artist) {
  const std::lock_guard lock(mutex_);
  std::erase(artists_, &artist);
}

void JobQueues::genreRemoved(const Genre& genre) {
  const std::lock_guard lock(mutex_);
  std::erase(genres_, &genre);
}

void JobQueues::clear() {
  const std::lock_guard lock(mutex_);
  songs_ = {};
  artists_.clear();
  genres_.clear();
}

std::size_t JobQueues::size(SongQueue queue) const {
  const std::lock_guard lock(mutex_);
  return songs_[static_cast<std::size_t>(queue)].size();
}

bool JobQueues::hasSongWork() const {
  using enum SongQueue;
  return size(nameLookup) + size(fingerprint) + size(analysis) + size(verify) > 0;
}

std::wstring JobQueues::getQueueStatusText() const {
  using enum SongQueue;
  const auto text = [](int running, std::size_t waiting) {
    return formatThousandsWide(running + static_cast<std::int32_t>(waiting));
  };
  return text(0, size(nameLookup)) + L" / " +
         text(fingerprintJobsRunning_, size(verify) + size(fingerprint)) + L" / " +
         text(analysisJobsRunning_, size(analysis));
}

}  // namespace velmora
