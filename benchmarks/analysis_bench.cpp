// What a song costs to fingerprint and analyse, in CPU time against that of encoding it with lame.

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "analysis/fingerprint/compute_print.h"
#include "analysis/song/analysis_vector.h"
#include "analysis/song/song_obj.h"
#include "benchmarks/music_files.h"
#include "benchmarks/support/bars.h"
#include "benchmarks/support/timing.h"
#include "processing/jobs/audio_steps.h"
#include "support/heap/counting_heap.h"

namespace velmora::bench {
namespace {

// Throws when the variable is missing and, through std::stod, when it holds no number, so the
// program ends with an error and not with a ratio against nothing.
double lameSeconds() {
  const char* seconds = std::getenv("VELMORA_LAME_SECONDS");
  if (seconds == nullptr) throw std::runtime_error("run it through ./bench, which times lame");
  return std::stod(seconds);
}

// As the two jobs do it, each reading the file.
double printAndAnalyse(const std::filesystem::path& file) {
  const std::wstring path = programPath(file);
  const auto bothJobs = [&] {
    // value() throws when a file yields no print, and likewise below for the analysis, so a job
    // that failed early cannot pass for a fast one.
    keep(generatePrint(path).value());
    keep(generateAnalysis(path).value());
  };
  return timeOnce(bothJobs).cpu;
}

struct BestSeconds {
  // Infinity loses to the first round's time in std::min, so no round needs special treatment.
  double fourMinutes = std::numeric_limits<double>::infinity();
  double tenMinutes = std::numeric_limits<double>::infinity();
};

// In turns, so that both songs meet the same load on the machine.
BestSeconds bestSeconds(const std::filesystem::path& fourMinutes,
                        const std::filesystem::path& tenMinutes) {
  constexpr int kRounds = 3;
  BestSeconds best;
  for (int round = 0; round < kRounds; ++round) {
    best.fourMinutes = std::min(best.fourMinutes, printAndAnalyse(fourMinutes));
    best.tenMinutes = std::min(best.tenMinutes, printAndAnalyse(tenMinutes));
  }
  return best;
}

// The steps hand state on through `signal` and `song`, so their order is fixed: the print uses the
// first reading, the second reading replaces it under the analysis's own length limit, and the
// song takes that over. timeOnce runs each step exactly once, which leaves the next one the state
// it expects.
void showSteps(Bars& bars, const std::filesystem::path& file) {
  const auto show = [&](const std::string& step, const std::function<void()>& work) {
    bars.figure("  " + step, 1000 * timeOnce(work).cpu, "ms");
  };
  SignalObj signal;
  show("reading for the print", [&] { signal = decodeWave(file, getPrintMaxMs()); });
  show("print", [&] { keep(computePrint(signal)); });
  show("reading for the analysis", [&] { signal = decodeWave(file, kAnalysisMaxMs); });

  // The song takes the samples over without a copy; `signal` is not read again after this.
  SongObj song(std::move(signal));
  show("preparation and resampling", [&] { song.PrepareForAnalysis(); });
  for (const SongObj::Step& step : SongObj::Steps()) {
    show(std::string(step.name) + (step.feedsVector ? "" : " (feeds no value, not counted)"),
         [&] { (song.*step.run)(); });
  }
}

}  // namespace

void measure(Bars& bars) {
  // The timed jobs take a path and do not go through decodeWave, which registers the loader
  // itself, so it has to be done here before the first of them.
  registerWaveLoader();
  const auto fourMinutes = musicFolder() / "4min.wav";
  const auto tenMinutes = musicFolder() / "10min.wav";

  const BestSeconds best = bestSeconds(fourMinutes, tenMinutes);
  const double seconds = best.fourMinutes;
  bars.figure("lame -b 128, 4 minutes", lameSeconds(), "s");
  bars.figure("print and analysis, 4 minutes", seconds, "s");
  showSteps(bars, fourMinutes);
  bars.atMost("print and analysis / lame", seconds / lameSeconds(), 0.5);
  // Time in proportion to length would give 10 / 4 = 2.5, so a bar of 3 leaves a fifth on top for
  // anything that grows faster.
  bars.atMost("10 minutes / 4 minutes", best.tenMinutes / seconds, 3);

  const HeapUse heap = heapUseOf([&] { printAndAnalyse(tenMinutes); });
  bars.atMost("peak heap for 10 minutes, MB", static_cast<double>(heap.peakBytes) / 1e6, 250);
}

}  // namespace velmora::bench
