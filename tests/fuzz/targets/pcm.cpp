// Short audio through the WAV loader, the print and the analysis. A few bytes of samples would not
// get past the first steps, so the input is a score: a rate, a layout, a length, and notes that are
// played round and round.

#include <cmath>
#include <numbers>

#include "analysis/fingerprint/compute_print.h"
#include "analysis/song/analysis_vector.h"
#include "core/bytes.h"
#include "core/error.h"
#include "core/streams/memory_streams.h"
#include "fuzz/fuzz_target.h"
#include "library/tags/wave/wave_reader.h"
#include "support/cache_image.h"
#include "support/signal_builder.h"
#include "support/song_files.h"

namespace velmora {
namespace {

constexpr double kLongestSeconds = 24;
// Caps the length at high rates: 24 seconds at 96000 would be 2,304,000 frames, but this stops at
// 300,000, about 3 seconds.
constexpr double kMostFrames = 300'000;

// The last name in each list is no choice but the number of choices, so new ones go before it.
enum class Layout { mono, sameTwice, opposed, leftOnly, count };
enum class Timbre { constant, sine, square, noise, drum, glide, count };

struct Note {
  Timbre timbre;
  double level;
  double hz;
  std::size_t frames;
};

template <class Choice>
Choice readChoice(DataInput& in) {
  // The remainder makes every byte a valid choice: for a layout, 6 % 4 gives 2, opposed.
  return static_cast<Choice>(in.readByte() % static_cast<int>(Choice::count));
}

// A byte as a figure between `low` and `high`, in even steps on a logarithmic scale.
double readScaled(DataInput& in, double low, double high) {
  // Byte 0 gives `low` and 255 gives `high`; from 20 to 20,000 a byte of 128 gives about 641.
  // `low` must be above zero for the division.
  return low * std::pow(high / low, in.readByte() / 255.0);
}

Note readNote(DataInput& in, double rate) {
  // Values in braces are read from left to right, so a note is four bytes: timbre, level, pitch,
  // length. At least one frame is kept, since waveAt divides by the number of frames.
  return {readChoice<Timbre>(in), readScaled(in, 0.5, 40'000), readScaled(in, 20, 20'000),
          static_cast<std::size_t>(std::clamp(readScaled(in, 0.001, 10) * rate, 1.0, kMostFrames))};
}

double waveAt(const Note& note, std::size_t frame, double rate) {
  const double progress = static_cast<double>(frame) / static_cast<double>(note.frames);
  const double phase = 2 * std::numbers::pi * note.hz * static_cast<double>(frame) / rate;
  switch (note.timbre) {
    case Timbre::sine: return std::sin(phase);
    case Timbre::square: return std::sin(phase) < 0 ? -1 : 1;
    // Depends on nothing but the frame number, so the same score gives the same noise.
    case Timbre::noise: return std::sin(static_cast<double>(frame * frame % 10007));
    case Timbre::drum: return std::sin(phase) * std::exp(-8 * progress);
    // The phase grows faster as the note goes on, so the pitch climbs to one and a half times `hz`
    // by its end.
    case Timbre::glide: return std::sin(phase * (1 + progress / 4));
    default: return 1;
  }
}

Samples playNotes(DataInput& in, double rate, std::size_t frames) {
  Samples played;
  // A note is played only if all its bytes were there: ten bytes give two notes, and the last two
  // bytes are dropped.
  for (Note note = readNote(in, rate); !in.ranShort(); note = readNote(in, rate)) {
    for (std::size_t i = 0; i < note.frames && played.size() < frames; ++i) {
      const double sample = note.level * waveAt(note, i, rate);
      // Levels reach 40,000, past what 16 bits hold, and converting such a value is undefined, so
      // it is clipped first.
      played.push_back(static_cast<std::int16_t>(std::clamp<double>(sample, INT16_MIN, INT16_MAX)));
    }
  }
  // The length of the first pass. Copying from that far back repeats it, so three samples a b c go
  // on as a b c. With no whole note it is 0 and nothing is played.
  const std::size_t round = played.size();
  while (round > 0 && played.size() < frames) played.push_back(played[played.size() - round]);
  return played;
}

Samples inStereo(const Samples& left, Layout layout) {
  Samples both;
  for (const std::int16_t sample : left) {
    // The complement is -sample - 1, which fits for every sample, whereas the negative of -32768
    // would not fit in 16 bits.
    const int right = layout == Layout::sameTwice ? sample
                      : layout == Layout::opposed ? ~sample
                                                  : 0;
    both.insert(both.end(), {sample, static_cast<std::int16_t>(right)});
  }
  return both;
}

std::string waveFileOfScore(std::string_view score) {
  MemoryDataInput in(asBytes(score));
  // Clears the sign bit, so the rate is never negative.
  const int rate = in.readInt() & INT32_MAX;
  const auto layout = readChoice<Layout>(in);
  const double frames = std::min(readScaled(in, 0.001, kLongestSeconds) * rate, kMostFrames);
  const Samples samples = playNotes(in, rate, static_cast<std::size_t>(frames));
  if (layout == Layout::mono) return waveFile(samples, 1, rate);
  return waveFile(inStereo(samples, layout), 2, rate);
}

void runPcm(std::string_view input) {
  SignalObj decoded;
  if (!loadWave(decoded, scratchFile(L"score.wav", waveFileOfScore(input)), kAnalysisMaxMs)) return;
  // A KestravError is accepted as a refusal, but the logic_error that require throws passes
  // through and is reported.
  try {
    // The analysis gets a copy, so the print below starts from the signal as it was decoded.
    require(computeAnalysis(decoded.Clone()).has_value(), "an analysis gave up unasked");
    if (const auto print = computePrint(decoded)) {
      for (const double value : print->values) {
        // No part of a unit vector exceeds 1 in size; the rest is room for rounding. A value that
        // is not a number fails the comparison too.
        require(std::abs(value) <= 1.001, "a row of a print is no unit vector");
      }
    }
  } catch (const KestravError&) {
    // The analysis' own way to refuse a signal.
  }
}

Seeds pcmSeeds() {
  const auto score = [](int rate, Layout layout, int length, std::string_view notes) {
    // Must write the fields in the order in which waveFileOfScore reads them: rate, layout,
    // length, then the notes. A length of 240 stands for about 13 seconds.
    const Bytes head = CacheImage().int32(rate).byte(static_cast<int>(layout)).byte(length).bytes;
    return std::string(asText(concat(head, fromHex(notes))));
  };
  return {score(11025, Layout::mono, 240, "04 f0 28 9c  03 d0 00 80  00 00 00 88"),
          score(8000, Layout::opposed, 230, "01 e0 70 b0  05 e0 80 b0  02 c0 60 a0"),
          score(44100, Layout::sameTwice, 170, "03 ff 00 a0  00 ff 00 40"),
          score(96000, Layout::leftOnly, 100, "02 ff ff 80"),
          score(1000, Layout::mono, 200, "01 f0 30 c0  00 00 00 c0")};
}

}  // namespace

// Six bytes of head leave room for 62 whole notes.
const FuzzTarget kPcmTarget = {"pcm", runPcm, pcmSeeds, 256};

}  // namespace velmora
