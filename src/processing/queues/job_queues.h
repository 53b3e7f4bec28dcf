#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "library/library.h"

namespace velmora {

enum class SongQueue {
  nameLookup,   // to identify by their tags, in batches
  fingerprint,  // to fingerprint, or only to submit
  analysis,     // fingerprinted, to analyse
  verify,       // with values that nothing has confirmed
  fpLookup,     // to look up by fingerprint, in batches
  shaLookup,    // to hash and look up in one batch
};

// The work that waits. Every queue is taken from its back, and a record that leaves the library
// leaves the queues first. Any thread may use them, and only ever waits for another's brief visit.
//
// Hold the library's guard to put a record in, and for as long as you keep one that you took out.
class JobQueues final : private RemovalObserver {
 public:
  explicit JobQueues(const Library& library) : subscription_(library.removalObservers(), *this) {}

  void push(SongQueue queue, Song& song);
  void pushFront(SongQueue queue, Song& song);
  void push(Artist& artist);
  void push(Genre& genre);

  // Up to `most` records, the last one first.
  std::vector<Song*> take(SongQueue queue, std::size_t most);
  std::vector<Artist*> takeArtists(std::size_t most);
  std::vector<Genre*> takeGenres(std::size_t most);
  Song* takeOne(SongQueue queue);  // null when the queue is empty

  void removeFromQueues(const Song& song);
  void removeFromArtistQueue(const Artist& artist);
  void clear();

  std::size_t size(SongQueue queue) const;
  // Whether a song still waits for a name lookup, a fingerprint, an analysis or a verification.
  bool hasSongWork() const;

  // Songs to look up / to fingerprint or verify / to analyse, with those in hand.
  std::wstring getQueueStatusText() const;

  std::atomic<int>& jobsRunning(JobKind kind) {
    return kind == JobKind::fingerprint ? fingerprintJobsRunning_ : analysisJobsRunning_;
  }

 private:
  static constexpr std::size_t kSongQueueCount = static_cast<std::size_t>(SongQueue::shaLookup) + 1;

  void songRemoved(const Song& song) override { removeFromQueues(song); }
  void artistRemoved(const Artist& artist) override { removeFromArtistQueue(artist); }
  void genreRemoved(const Genre& genre) override;

  std::vector<Song*>& songsOf(SongQueue queue) { return songs_[static_cast<std::size_t>(queue)]; }

  mutable std::mutex mutex_;
  std::array<std::vector<Song*>, kSongQueueCount> songs_;
  std::vector<Artist*> artists_;
  std::vector<Genre*> genres_;
  std::atomic<int> fingerprintJobsRunning_ = 0;
  std::atomic<int> analysisJobsRunning_ = 0;
  RemovalSubscription subscription_;
};

}  // namespace velmora
