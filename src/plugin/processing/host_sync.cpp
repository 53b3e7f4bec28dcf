#include "plugin/processing/host_sync.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/text/characters.h"
#include "core/text/text_hash.h"

namespace velmora {
namespace {

constexpr int kRecordsPerProgressStep = 10;

class RaisedFlag {
 public:
  explicit RaisedFlag(std::atomic<bool>& flag) : flag_(flag) { flag_ = true; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;
  ~RaisedFlag() { flag_ = false; }

 private:
  std::atomic<bool>& flag_;
};

// The folder part of a host path, hashed with A to Z lowered and a slash read as a backslash.
std::uint32_t hashFolderOf(std::string_view path) {
  path = path.substr(0, std::min(path.find_last_of("\\/"), path.size()));
  TextHash hash;
  for (const char c : path) hash.add(codeOf(c == '/' ? '\\' : toLowerAscii(c)));
  return static_cast<std::uint32_t>(hash.value());
}

// The indexes of the records, folder by folder, and within a folder in the host's order. Songs of
// one folder mostly share their album and artist, so that taking them together finds those in the
// processor's caches: in the host's own order, each song's lookups would mostly miss. Only the
// order of the work depends on the hash, so a folder split by a collision costs nothing else.
std::vector<std::uint32_t> folderByFolder(std::span<const ItemRecord> records) {
  std::vector<std::uint64_t> keyed;
  keyed.reserve(records.size());
  for (std::uint32_t i = 0; i < records.size(); ++i) {
    keyed.push_back(std::uint64_t{hashFolderOf(textOf(records[i].filename))} << 32 | i);
  }
  std::ranges::sort(keyed);
  std::vector<std::uint32_t> order;
  order.reserve(keyed.size());
  for (const std::uint64_t key : keyed) order.push_back(static_cast<std::uint32_t>(key));
  return order;
}

}  // namespace

bool HostSync::syncLibraryWithHost(const HostRecords& records,
                                   const std::function<bool()>& isStopRequested,
                                   const std::function<void()>& onProgress) {
  if (!records) return false;
  const RaisedFlag syncing(syncing_);
  const auto count = static_cast<int>(records->size());
  progressIndex_ = 0;
  progressTotal_ = 2 * count;

  bool added = false;
  const std::vector<std::uint32_t> order = folderByFolder(*records);
  engine_.beginHostSync();
  for (int i = 0; i < count; ++i) {
    added |= engine_.addOrUpdateSong(readHostSong((*records)[order[i]]));
    if (isStopRequested()) break;
    if (i % kRecordsPerProgressStep == 0) {
      progressIndex_ = i;
      onProgress();
    }
  }
  progressTotal_ = engine_.getSongCount() + count;

  const bool complete = !isStopRequested();
  engine_.endHostSync(/*removeUnseen=*/complete);
  if (complete) {
    engine_.setHostCountA(count);
    engine_.setHostCountB(count);
  }
  return added;
}

int HostSync::percent() const {
  const int total = progressTotal_;
  if (total <= 0) return 0;
  const int position = syncing_ ? progressIndex_.load() : total - engine_.getPendingCount();
  return static_cast<int>(std::int64_t{100} * std::clamp(position, 0, total) / total);
}

}  // namespace velmora
