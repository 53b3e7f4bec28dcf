#include "plugin/processing/host_sync.h"

#include <algorithm>
#include <cstdint>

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
  engine_.beginHostSync();
  for (int i = 0; i < count; ++i) {
    added |= engine_.addOrUpdateSong(readHostSong((*records)[i]));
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
