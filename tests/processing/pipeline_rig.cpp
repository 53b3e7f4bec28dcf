/*
 * Stands in for the audio work of a pipeline run: hashes, prints and analyses are computed from a
 * song's name instead of a file. Each fake step notes an event, which runs the test's onEvent
 * hook, and then returns a result or a failure that the name asks for. Library notices go into the
 * same event list, so a test can check the order of steps and notices together. Songs whose names
 * agree up to '~' get the same print and values. The pipeline's workers may call in from several
 * threads, so a mutex guards the list.
 */
#include "processing/pipeline_rig.h"

#include <algorithm>
#include <numeric>

#include "analysis/analysis_controls.h"
#include "core/files/path.h"
#include "core/text/encoding.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

std::wstring pathOf(const std::string& name) { return L"C:\\Rig\\" + latin1ToWide(name) + L".mp3"; }

std::string nameAt(std::wstring_view path) {
  return wideToMultiByte(baseNameWithoutExtension(path));
}

// A polynomial hash that starts at 7 and wraps on overflow, which is well defined for unsigned
// numbers. "a" gives 7 * 131 + 97 = 1014.
std::uint32_t seedOf(const std::string& text) {
  return std::accumulate(text.begin(), text.end(), 7U,
                         [](std::uint32_t sum, char c) { return sum * 131 + c; });
}

// Without a '~', find returns npos and substr keeps the whole name. "a~2 no-print" becomes "a", so
// a failing copy still belongs to its recording.
std::uint32_t recordingOf(const std::string& name) {
  return seedOf(name.substr(0, name.find('~')));
}

AcousticPrint acousticPrintOf(const std::string& name) {
  const Fingerprint print = makeFingerprint(recordingOf(name));
  AcousticPrint acoustic;
  std::ranges::transform(print.values, acoustic.values.begin(), [](int v) { return v / 32767.0; });
  std::ranges::copy(print.keys, acoustic.keys.begin());
  return acoustic;
}

class ResultTags : public TagSource {
 public:
  // Both texts are made here, so a change to the song after the tags were opened does not show in
  // them.
  explicit ResultTags(const Song& song)
      : analysis_(song.makeAnalysisTagData(true)), print_(song.makeFingerprintTagData(true)) {}

  StoredData getAnalysisData() const override { return {analysis_}; }
  StoredData getFingerprintData() const override { return {print_}; }

 private:
  std::string analysis_;
  std::string print_;
};

}  // namespace

PipelineRig::PipelineRig(ServerSettings server, TransportPolicy policy)
    : network(std::move(server)), transport(network, std::move(policy)) {}

PipelineRig::~PipelineRig() {
  // The pipeline goes first, because its steps hold a pointer to this rig and read the stop flags.
  // The flags are global, and left set they would reach the next test.
  pipeline_.reset();
  analysisStopRequested = quickShutdownRequested = false;
}

AnalysisValues PipelineRig::valuesOf(const std::string& name) {
  // The result lies between 1 and 30000. Level 0 is what a song without an analysis has, so it
  // must not come out here; "a" gives 1015.
  return level(static_cast<int>(recordingOf(name) % 30'000) + 1);
}

Fingerprint PipelineRig::printOf(const std::string& name) {
  const AcousticPrint acoustic = acousticPrintOf(name);
  Fingerprint print;
  // Converts the same doubles that the fake print step returns, so any rounding in the conversion
  // is part of the expected print too.
  print.setFromDoubles(acoustic.values, acoustic.keys);
  return print;
}

Song& PipelineRig::add(const std::string& name, SongSpec spec) {
  // A title passed explicitly but equal to the default cannot be told from a missing one and is
  // replaced as well.
  if (spec.title == SongSpec().title) spec.title = latin1ToWide(name);
  spec.path = pathOf(name);
  const auto scope = library.writing();
  return addSong(library, spec);
}

void PipelineRig::remove(const std::string& name) {
  const auto scope = library.writing();
  // The lookup happens inside the write scope, so no other writer can remove the song between
  // finding and removing it.
  library.removeSong((*this)[name]);
}

Song& PipelineRig::operator[](const std::string& name) const {
  Song* song = library.findSongByPath(pathOf(name));
  if (!song) throw std::out_of_range("no song " + name);
  return *song;
}

Pipeline& PipelineRig::pipeline() {
  if (!pipeline_) pipeline_ = std::make_unique<Pipeline>(library, transport, settings, fakeSteps());
  return *pipeline_;
}

void PipelineRig::run(RunOptions options) {
  // Without a thread of its own, the call returns when the run is over, and the caller can check
  // results at once.
  options.ownThread = false;
  pipeline().startWorkerThreads(options);
}

std::vector<std::string> PipelineRig::events(const std::string& prefix) const {
  const std::lock_guard lock(mutex_);
  auto events = events_;
  std::erase_if(events, [&](const std::string& event) { return !event.starts_with(prefix); });
  return events;
}

void PipelineRig::note(const std::string& event) {
  {
    const std::lock_guard lock(mutex_);
    events_.push_back(event);
  }
  // Called after the lock is released: a hook may ask for events(), or wait for another thread
  // that notes one, and the mutex is not recursive.
  if (onEvent) onEvent(event);
}

bool PipelineRig::step(const std::string& kind, std::wstring_view path) {
  note(kind + " " + nameAt(path));
  // The event is noted even for a step that fails. "b no-print" fails "print" but passes "hash",
  // since the ending must name the step.
  return !nameAt(path).ends_with("no-" + kind);
}

AudioSteps PipelineRig::fakeSteps() {
  AudioSteps steps;
  steps.hash = [this](std::wstring_view path) {
    FileDigests digests;
    if (step("hash", path)) {
      // Seeded with the full name, so "a" and "a~2" have different file digests although they
      // share a print.
      std::ranges::copy(randomBytes(20, seedOf(nameAt(path))), digests.file.emplace().begin());
    }
    return digests;
  };
  steps.openTags = [this](std::wstring_view path) {
    const auto found = tagged.find(nameAt(path));
    return found == tagged.end() ? nullptr : std::make_unique<ResultTags>(*found->second);
  };
  steps.print = [this](std::wstring_view path) {
    // The step comes before the shutdown check, so a flag set by the hook during this very event
    // already takes effect.
    const bool ok = step("print", path);
    throwIfQuickShutdown();
    return ok ? std::optional(acousticPrintOf(nameAt(path))) : std::nullopt;
  };
  steps.analyse = [this](std::wstring_view path) {
    // The && runs the step first: its event is noted in any case, and flags that the hook sets are
    // seen right after.
    const bool ok = step("analyse", path) && !analysisStopRequested && !quickShutdownRequested;
    return ok ? std::optional(valuesOf(nameAt(path))) : std::nullopt;
  };
  steps.exists = [](std::wstring_view) { return true; };
  return steps;
}

void PipelineRig::notify(Library&, const Song* song, LibraryNotice notice, int) {
  switch (notice) {
    case LibraryNotice::processingStarted: return note("started");
    case LibraryNotice::songChanged:
      return note("changed " + (song ? nameAt(song->fileName()) : "nothing"));
    case LibraryNotice::batchDone: return note("batch");
    case LibraryNotice::processingFinished: return note("finished");
  }
}

void PipelineRig::jobStarted(Library&, const JobReport& job) {
  note("estimate " + std::to_string(job.seconds));
}

}  // namespace velmora
