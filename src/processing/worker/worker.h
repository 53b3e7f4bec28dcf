#pragma once

#include <stop_token>

#include "processing/lookups/lookup_client.h"
#include "processing/pipeline_state.h"

namespace velmora {

// Takes one piece of work after another until there is none left or it is stopped.
class Worker {
 public:
  Worker(PipelineState& state, int number)
      : state_(state),
        number_(number),
        lookups_(state.transport, state.batchLimits, stop_.get_token()) {}

  void go() noexcept;

  // From any thread. Also ends the worker's wait for the network.
  void stop();

  // A stop of the analysis counts too, so that a job which fails for it blames no song, whichever
  // of the two was asked for first.
  bool stopped() const;

  PipelineState& state() const { return state_; }
  int number() const { return number_; }
  LookupClient& lookups() { return lookups_; }

 private:
  PipelineState& state_;
  int number_;
  std::stop_source stop_;
  LookupClient lookups_;
};

}  // namespace velmora
