#pragma once

#include "processing/jobs/job.h"

namespace velmora {

// Computes a song's analysis values and submits them.
class AnalysisJob final : public Job {
 public:
  AnalysisJob(Worker& worker, Song& song)
      : Job(worker, song, JobKind::analysis), songSeconds_(song.seconds) {}

  void execute() override;

 private:
  void analyse();
  int analysedSeconds() const;
  int estimate() const;
  void storeValues(Song& song, const AnalysisValues& values, int elapsedSeconds);
  void storeFailure(Song& song, int elapsedSeconds);

  const int songSeconds_;
};

}  // namespace velmora
