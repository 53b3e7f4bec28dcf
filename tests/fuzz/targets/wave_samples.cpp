// The samples of a WAV file: they must be bytes of that file, and no more than were asked for.

#include "analysis/signal/signal_obj.h"
#include "fuzz/fuzz_target.h"
#include "library/tags/wave/wave_reader.h"
#include "support/signal_builder.h"
#include "support/song_files.h"

namespace velmora {
namespace {

void runWaveSamples(std::string_view input) {
  const std::wstring path = scratchFile(L"samples.wav", input);
  // 0 sets no limit, as the last check shows; 3 cuts very early, and 600,000 is ten minutes.
  for (const int maxMs : {0, 3, 600'000}) {
    SignalObj signal;
    if (!loadWave(signal, path, maxMs)) continue;
    // Looks at the samples as raw bytes without copying them, so the view is good only while the
    // signal exists.
    const std::string_view samples(reinterpret_cast<const char*>(signal.samples().data()),
                                   signal.samples().size_bytes());
    require(signal.frames() > 0 && signal.sampleRate() > 0, "an empty signal counts as loaded");
    require(signal.totalSamples() % signal.channels() == 0, "a signal ends within a frame");
    // The samples must appear as one unbroken run in the input. An empty run would be found
    // anywhere, which is why the frame count is checked first.
    require(input.find(samples) != input.npos, "the samples are not those of the file");
    require(maxMs == 0 || signal.lengthMs() <= maxMs, "a signal is longer than was asked for");
  }
}

Seeds waveSampleSeeds() {
  const Samples noise = noiseSamples(20'000, 100);
  // The second file carries a chunk that is not samples behind its end.
  return {waveFile(noise, 1, 8000), waveFile(noise, 2, 44100) + riffChunk("LIST", "INFO")};
}

}  // namespace

const FuzzTarget kWaveSamplesTarget = {"wave_samples", runWaveSamples, waveSampleSeeds, 1024};

}  // namespace velmora
