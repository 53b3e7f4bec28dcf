#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "processing/lookups/watched.h"
#include "processing/worker/worker.h"

namespace velmora {

// The expensive work on one song, done outside every lock. The song may leave the library
// meanwhile; the job then runs on and its result is dropped.
class Job {
 public:
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  virtual ~Job() { countAsDone(); }

  virtual void execute() = 0;

 protected:
  // The caller holds the library's guard.
  Job(Worker& worker, Song& song, JobKind kind);

  // Calls `change(song)` under library.writing(). False when the song has left.
  template <typename Change>
  bool changeSong(Change change) {
    const auto scope = library_.writing();
    if (song_.get()) change(*song_.get());
    return song_.get() != nullptr;
  }

  // Around the main phase. `activity` goes into the debug log, before the path.
  void reportStart(std::wstring_view activity, int estimatedSeconds);
  void reportEnd(int elapsedSeconds, bool ok, std::string_view remark = {});

  // A song whose file is not there is not to blame for a failure: its drive may only be away, and
  // the next run tries it again. Ask outside every lock, since such a drive is slow to answer.
  bool fileIsAway() const { return !worker_.stopped() && !state_.steps.exists(path_); }

  // Takes the job out of the status text's count, once.
  void countAsDone();
  void logQueueStatus() const;
  // Marks the library dirty and tells the listener of the song.
  void finish();

  Worker& worker_;
  PipelineState& state_;
  Library& library_;
  const Watched<Song> song_;
  const std::wstring path_;

 private:
  std::string workerPrefix() const;

  const JobKind kind_;
  bool counted_ = true;
};

// Logs "[m:ss] message: file name" under the time `when`, unless the log level is 0.
void logJobLine(std::int64_t when, int elapsedSeconds, std::wstring_view message, const Song& song);

}  // namespace velmora
