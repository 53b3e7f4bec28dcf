#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "processing/pipeline.h"
#include "support/library_builder.h"

namespace velmora {

// A library whose songs have no files, with all that it takes to process it. A song's name stands
// in for its file: "a" and "a~2" are two files of one recording, and "a~2 no-print" fails that
// step.
class PipelineRig : public LibraryListener {
 public:
  explicit PipelineRig(ServerSettings server = {.host = "lookup.invalid"},
                       TransportPolicy policy = {.fallback = {"lookup.invalid"}});
  ~PipelineRig() override;

  static AnalysisValues valuesOf(const std::string& name);
  static Fingerprint printOf(const std::string& name);

  // Unless `spec` has a title, the name is that too.
  Song& add(const std::string& name, SongSpec spec = {});
  void remove(const std::string& name);
  Song& operator[](const std::string& name) const;

  // Made on first use, from `settings`.
  Pipeline& pipeline();
  // A whole run on this thread.
  void run(RunOptions options = {});

  // "hash a", "print a" and "analyse a" for the steps; "started", "changed a", "batch", "finished"
  // and "fallback" for the notices; "estimate 5". Only those that begin with `prefix`.
  std::vector<std::string> events(const std::string& prefix = {}) const;

  Library library{this};
  TransportSettings network;
  Transport transport;
  PipelineSettings settings;
  std::function<void(const std::string& event)> onEvent;
  // The song whose results a file's tags carry.
  std::map<std::string, const Song*> tagged;

 private:
  void note(const std::string& event);
  bool step(const std::string& kind, std::wstring_view path);
  AudioSteps fakeSteps();

  void notify(Library&, const Song* song, LibraryNotice notice, int) override;
  void jobStarted(Library&, const JobReport& job) override;
  void serverFallback() override { note("fallback"); }

  mutable std::mutex mutex_;
  std::vector<std::string> events_;
  std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace velmora
