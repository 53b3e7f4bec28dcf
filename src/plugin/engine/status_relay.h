#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "library/library_listener.h"
#include "plugin/engine/engine_interface.h"

namespace velmora {

// The library's listener: passes the few reports that matter to the front end on to its callback,
// and knows from them what the pipeline is doing. It has no settings, so the defaults apply.
class StatusRelay final : public LibraryListener {
 public:
  explicit StatusRelay(StatusCallback callback) : callback_(std::move(callback)) {}

  void report(EngineStatus status, std::wstring_view text = {}) const;

  // The pipeline's last notice clears this before the front end hears of it.
  bool processing() const { return processing_; }
  void setProcessing(bool on) { processing_ = on; }
  // Such as "analyzing a.mp3..."; empty between jobs.
  std::wstring jobText() const;

  void notify(Library&, const Song* song, LibraryNotice notice, int value) override;
  void jobStarted(Library&, const JobReport& job) override;
  void jobFinished(Library&, const JobReport&, bool ok) override;
  void serverUnavailable(Library&) override;

 private:
  void setJobText(std::wstring text);

  const StatusCallback callback_;
  std::atomic<bool> processing_ = false;
  mutable std::mutex jobTextMutex_;
  std::wstring jobText_;
};

}  // namespace velmora
