#pragma once

#include <optional>

#include "library/library.h"
#include "net/transport_settings.h"
#include "processing/pipeline_settings.h"
#include "processing/queues/job_queues.h"

namespace velmora {

// Sorts records into the queues by what each still needs. The caller holds the library's guard.
class QueueRules {
 public:
  QueueRules(JobQueues& queues, const PipelineSettings& settings, const TransportSettings& network)
      : queues_(queues), settings_(settings), network_(network) {}

  bool isNameLookupCandidate(const Song& song, bool ignorePending) const;

  // One song that joins a run.
  void queueSong(Song& song);

  // What a run starts with: in each queue, the library's first song is the first to be taken.
  void stuffQueue(const Library& library, const RunOptions& options);
  void stuffArtists(const Library& library);
  void stuffGenres(const Library& library);

 private:
  std::optional<SongQueue> queueFor(const Song& song) const;
  void queueForRecordingId(Song& song);

  JobQueues& queues_;
  const PipelineSettings& settings_;
  const TransportSettings& network_;
};

}  // namespace velmora
