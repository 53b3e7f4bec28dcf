#pragma once

#include <memory>
#include <string_view>

#include "processing/jobs/job.h"
#include "processing/worker/worker.h"

namespace velmora {

// Decides what one worker does next.
class Dispatcher {
 public:
  explicit Dispatcher(Worker& worker) : worker_(worker), state_(worker.state()) {}

  // One step, under pipelineLock: a job to execute, or null after a step that needed none.
  std::unique_ptr<Job> getJob();

  // The worker has been stopped, or the queues have run out.
  bool done() const { return done_; }

 private:
  struct Choice {
    Song* song = nullptr;
    JobKind kind = JobKind::fingerprint;
  };

  std::unique_ptr<Job> nextJob();
  void recycleConnectionWhenDue();
  void checkpointWhenDue();
  Choice chooseSong();
  bool serverSettles(const Watched<Song>& song, JobKind kind);
  std::unique_ptr<Job> makeJob(const Watched<Song>& song, JobKind kind);
  void endBecause(std::wstring_view reason);

  Worker& worker_;
  PipelineState& state_;
  bool done_ = false;
};

}  // namespace velmora
