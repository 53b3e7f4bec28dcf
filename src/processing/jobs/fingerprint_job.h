#pragma once

#include <optional>

#include "processing/jobs/job.h"

namespace velmora {

// Gets a song its fingerprint, and with luck its values, in the cheapest way that works: from the
// server by the file's digest, from the file's tags, or from its audio.
class FingerprintJob final : public Job {
 public:
  FingerprintJob(Worker& worker, Song& song)
      : Job(worker, song, JobKind::fingerprint),
        hadFileDigest_(song.hasField(SongField::fileDigest)) {}

  void execute() override;

 private:
  // True when nothing is left to do.
  bool settleByDigest();
  bool settleFromTags();

  void finishWithoutDecoding();
  void settleFromAudio();
  std::optional<Fingerprint> makePrint() const;
  void storePrint(const Fingerprint& print, int elapsedSeconds);
  void storeFailure(int elapsedSeconds);
  void lookUpByPrint();

  const bool hadFileDigest_;
};

}  // namespace velmora
