// What a run without a server costs on top of the work on the audio itself.

#include <algorithm>
#include <string>

#include "benchmarks/music_files.h"
#include "benchmarks/support/bars.h"
#include "benchmarks/support/timing.h"
#include "processing/pipeline.h"
#include "support/heap/counting_heap.h"
#include "support/library_builder.h"
#include "support/song_files.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora::bench {
namespace {

constexpr int kExcerpts = 12;
constexpr double kExcerptMs = 45'000;
constexpr int kLargeLibrary = 100'000;
constexpr int kNewSongs = 300;

// A whole run on this thread, whichever server the build names.
void run(Library& library, const AudioSteps& steps) {
  // Names under .invalid are reserved never to resolve, so no server can answer and add its own
  // time to the run.
  TransportSettings network({.host = "lookup.invalid"});
  Transport transport(network, {.fallback = {"lookup.invalid"}});
  Pipeline(library, transport, {}, steps).startWorkerThreads({.ownThread = false});
  // A run that left songs out would look fast, so it fails here before its time is reported.
  if (!std::ranges::all_of(library.songs(), &Song::isAnalysed)) {
    throw std::runtime_error("a song was left unanalysed");
  }
}

std::wstring excerptPath(const TempDir& folder, int number) {
  return folder.path(std::to_wstring(number) + L".wav");
}

void writeExcerpts(const TempDir& folder) {
  const SignalObj music = decodeWave(musicFolder() / "10min.wav", 0);
  for (int i = 0; i < kExcerpts; ++i) {
    // Excerpts follow one another without overlap: the last starts at 11 * 45 = 495 s and ends at
    // 540 s, within the ten minutes of the source.
    const SignalObj excerpt = music.SubSignal(i * kExcerptMs, kExcerptMs);
    writeFile(excerptPath(folder, i),
              waveFile(excerpt.samples(), excerpt.channels(), excerpt.sampleRate()));
  }
}

// Calls of timeOnce cannot nest.
double secondsOn(const Stopwatch& stopwatch) {
  return std::chrono::duration<double>(stopwatch.elapsed()).count();
}

// Replaces a step by one that calls the old step and adds its wall time to `total`. The capture
// copies the old step before the assignment; a reference would make the new step call itself.
// `total` must outlive the step, and as a plain double it relies on run() keeping the work on one
// thread.
template <typename Result>
void addTimeOf(AudioSteps::Step<Result>& step, double& total) {
  step = [&total, inner = step](std::wstring_view path) {
    const Stopwatch stopwatch;
    Result result = inner(path);
    total += secondsOn(stopwatch);
    return result;
  };
}

void measureRunOverFiles(Bars& bars) {
  const TempDir folder;
  writeExcerpts(folder);
  Library library;
  library.addPath(folder.path());
  library.setPath(folder.path(L"default.zblib"));

  // All three wrapped steps add to this one sum, and what the run takes beyond it is the cost of
  // the pipeline.
  double stepSeconds = 0;
  AudioSteps steps;
  addTimeOf(steps.hash, stepSeconds);
  addTimeOf(steps.print, stepSeconds);
  addTimeOf(steps.analyse, stepSeconds);
  const double runSeconds = timeOnce([&] { run(library, steps); }).wall;
  // Both times are wall time. With 20 s spent in the steps, the whole run may take 22 s.
  bars.atMost("a run / its hashes, prints and analyses", runSeconds / stepSeconds, 1.1);

  // A song's fingerprint and digest are meant to stay; its audio is several megabytes.
  Library again;
  // A second library over the same files, since the songs of the first are analysed already and
  // would leave the run little to do.
  again.addPath(folder.path());
  const HeapUse heap = heapUseOf([&] { run(again, {}); });
  bars.atMost("memory kept for each song / its fingerprint",
              static_cast<double>(heap.keptBytes) / kExcerpts / sizeof(Fingerprint), 2);
}

// Steps that cost nothing, so that all the time from the first to the last is bookkeeping.
AudioSteps instantSteps(Stopwatch& sinceFirst, double& secondsToLast) {
  // The steps keep references to both arguments, which must outlive them. The first hash starts
  // the stopwatch and each analysis reads it.
  AudioSteps steps;
  steps.hash = [&, first = true](std::wstring_view) mutable {
    // std::exchange yields true on the first call only, so later songs do not restart the
    // stopwatch.
    if (std::exchange(first, false)) sinceFirst = {};
    return FileDigests{Sha1Digest{1}};
  };
  steps.print = [seed = 7'000'000U](std::wstring_view) mutable {
    // The seed moves on with each call, so that each song gets a print from a seed of its own.
    const Fingerprint print = makeFingerprint(++seed);
    AcousticPrint acoustic;
    // Brings the integer values down to fractions, as a computed print holds doubles: 32767
    // becomes 1.
    std::ranges::transform(print.values, acoustic.values.begin(),
                           [](int v) { return v / 32767.0; });
    std::ranges::copy(print.keys, acoustic.keys.begin());
    return acoustic;
  };
  steps.analyse = [&](std::wstring_view) {
    // Overwritten by each analysis, so what remains after the run is the time from the first hash
    // to the last analysis.
    secondsToLast = secondsOn(sinceFirst);
    return level(100);
  };
  return steps;
}

void measureBookkeeping(Bars& bars) {
  const auto library = generateLibrary(kLargeLibrary);
  for (int i = 0; i < kNewSongs; ++i) {
    // The step is 100,000 / 300 = 333 in whole numbers, so the neighbours run from song 0 to song
    // 299 * 333 = 99,567. The new songs thus join artists and albums from all over the library.
    const Song& neighbour = *library->songs()[i * (kLargeLibrary / kNewSongs)];
    addSong(*library, {.title = L"New " + std::to_wstring(i),
                       .artist = neighbour.artist()->name(),
                       .album = neighbour.album()->name()});
  }
  Stopwatch sinceFirst;
  double jobSeconds = 0;
  const double runSeconds =
      timeOnce([&] { run(*library, instantSteps(sinceFirst, jobSeconds)); }).wall;

  const std::wstring song = programPath(musicFolder() / "4min.wav");
  const double analysisSeconds = timeOnce([&] { keep(generateAnalysis(song).value()); }).wall;
  bars.figure("bookkeeping of a song's two jobs at 100,000 songs", 1000 * jobSeconds / kNewSongs,
              "ms");
  // What the run spent before the first hash and after the last analysis.
  bars.figure("start and end of that run, artist batches included",
              1000 * (runSeconds - jobSeconds), "ms");
  // If an analysis takes 1.5 s, the bookkeeping of one song may take 30 ms.
  bars.atMost("that bookkeeping / an analysis of four minutes",
              jobSeconds / kNewSongs / analysisSeconds, 0.02);
}

}  // namespace

void measure(Bars& bars) {
  measureRunOverFiles(bars);
  measureBookkeeping(bars);
}

}  // namespace velmora::bench
