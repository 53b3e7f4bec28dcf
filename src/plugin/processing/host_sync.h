#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <span>

#include "plugin/engine/engine_interface.h"

namespace velmora {

// The host's database, or nothing when the host would not hand it over.
using HostRecords = std::optional<std::span<const ItemRecord>>;

// Brings the library up to date with the host's database. One thread does that; any may watch.
class HostSync {
 public:
  explicit HostSync(EngineInterface& engine) : engine_(engine) {}

  // True when a song was added. An interrupted pass removes no song. `onProgress` is called
  // every few records.
  bool syncLibraryWithHost(const HostRecords& records, const std::function<bool()>& isStopRequested,
                           const std::function<void()>& onProgress);

  bool syncing() const { return syncing_; }
  // The synchronisation fills the first half of this, the server lookups after it the second.
  int percent() const;
  void resetProgress() { progressTotal_ = progressIndex_ = 0; }

 private:
  EngineInterface& engine_;
  std::atomic<bool> syncing_ = false;
  std::atomic<int> progressTotal_ = 0;
  std::atomic<int> progressIndex_ = 0;
};

}  // namespace velmora
