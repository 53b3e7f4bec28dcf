/*
 * Turns a time limit into a sample count and fills a signal from a reader. The reader must be
 * opened first, since its format and sample count size the buffer, which is cropped if fewer
 * samples arrive.
 */
#include "library/tags/sample_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/signal/signal_obj.h"

namespace velmora {

int SampleReader::sampleLimit(int maxMs) const {
  constexpr int kNoLimit = std::numeric_limits<int>::max();
  if (maxMs <= 0) return kNoLimit;
  // As SignalObj::Crop counts them.
  const double frames = std::trunc(static_cast<double>(sampleRate_) * maxMs * 0.001);
  // Truncated before doubling, so stereo keeps whole frames: 1500 ms at 44100 Hz are 66150 frames,
  // or 132300 samples. The minimum keeps the cast within range.
  return static_cast<int>(std::min<double>(frames * (stereo_ ? 2 : 1), kNoLimit));
}

bool loadSamples(SampleReader& reader, SignalObj& signal, std::wstring_view path, int maxMs) {
  if (!reader.open(path, maxMs)) return false;
  const int channels = reader.isStereo() ? 2 : 1;
  if (reader.getSampleCount() < channels) return false;

  signal.CreateBuffer(reader.getSampleCount(), reader.getSampleRate(), reader.isStereo());
  const int frames = static_cast<int>(reader.read(signal.samples())) / channels;
  if (frames == 0) return false;
  // Half a frame more, so that rounding cannot lose the last one.
  if (frames < signal.frames()) signal.Crop(0, (frames + 0.5) * 1000.0 / signal.sampleRate());
  return true;
}

}  // namespace velmora
