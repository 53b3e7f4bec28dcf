/*
 * Builds test music from plain tones and noise. drumSamples() makes one kick and one snare hit and
 * adds a copy wherever the pattern has an 'x'. bandSamples() lays chords, a lead and late, bright
 * layers over that and scales the finished mix. The layers are placed by addAt(), which clips
 * every sum as it goes.
 */
#include "support/drum_track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "analysis/signal/sample_scale.h"

namespace velmora {
namespace {

constexpr int kSixteenths = 16;

// The gain falls to about 37% every timeConstantSamples samples; the first sample keeps its full
// value.
Samples decaying(Samples samples, double timeConstantSamples) {
  double gain = 1.0;
  for (std::int16_t& sample : samples) {
    sample = static_cast<std::int16_t>(sample * gain);
    gain *= 1.0 - 1.0 / timeConstantSamples;
  }
  return samples;
}

Samples slidingTone(double fromHz, double toHz, double amplitude, int count, int rate) {
  Samples samples(count);
  // Adding up the phase lets the pitch glide without a jump in the wave.
  double phase = 0.0;
  for (int i = 0; i < count; ++i) {
    samples[i] = static_cast<std::int16_t>(amplitude * std::sin(phase));
    phase += 2 * std::numbers::pi * (fromHz + (toHz - fromHz) * i / count) / rate;
  }
  return samples;
}

void addAt(Samples& mix, double position, const Samples& sound) {
  // The fraction of a sample is dropped, and sound past the end of the mix is left out.
  const auto start = static_cast<std::size_t>(position);
  for (std::size_t i = 0; i < sound.size() && start + i < mix.size(); ++i) {
    mix[start + i] = clipToSample(mix[start + i] + sound[i]);
  }
}

Samples chordOn(double rootHz, int count, int rate) {
  std::vector<Samples> notes;
  // Eight notes of amplitude 450 reach 3600 at most, so a chord alone cannot clip.
  for (const double ratio : {1.0, 1.26, 1.5, 2.0, 2.52, 3.0, 4.0, 5.04}) {
    notes.push_back(sineSamples(rootHz * ratio, 450, count, rate));
  }
  return mixedSamples(notes);
}

// Four beats of 60 seconds give the 240: at 120 bpm and 22050 Hz a bar has 44100 samples.
double samplesPerBar(const DrumTrack& track) { return 240.0 * track.rate / track.bpm; }

}  // namespace

Samples drumSamples(const DrumTrack& track) {
  const int rate = track.rate;
  const Samples kick = decaying(slidingTone(130, 50, 20000, rate / 8, rate), rate * 0.03);
  const Samples snare = decaying(noiseSamples(20000, rate / 12), rate * 0.025);

  Samples mix(static_cast<std::size_t>(track.seconds * rate));
  const double sixteenth = samplesPerBar(track) / kSixteenths;
  // Positions come from the step number, so rounding does not build up: with sixteenths of 2756.25
  // samples, step 3 starts at 8268. Both rows need 16 characters, as the index is not checked.
  for (int step = 0; step * sixteenth < track.seconds * rate; ++step) {
    if (track.kick[step % kSixteenths] == 'x') addAt(mix, step * sixteenth, kick);
    if (track.snare[step % kSixteenths] == 'x') addAt(mix, step * sixteenth, snare);
  }
  return mix;
}

Samples bandSamples(const DrumTrack& track) {
  constexpr double kFadeShare = 0.2;
  const int rate = track.rate;
  const int bar = static_cast<int>(samplesPerBar(track));
  const std::array chords = {chordOn(330, bar, rate), chordOn(349, bar, rate),
                             chordOn(370, bar, rate), chordOn(311, bar, rate)};
  const Samples lead = mixedSamples({slidingTone(760, 940, 900, bar / 2, rate),
                                     slidingTone(1140, 1410, 900, bar / 2, rate),
                                     slidingTone(210, 270, 900, bar / 2, rate)});
  const Samples flick = slidingTone(1000, 1250, 1500, bar / 8, rate);

  Samples mix = drumSamples(track);
  const int count = static_cast<int>(mix.size());
  for (int i = 0; i * bar < count; ++i) {
    addAt(mix, i * samplesPerBar(track), chords[i % chords.size()]);
    addAt(mix, (i + 0.5) * samplesPerBar(track), i % 2 == 0 ? lead : flick);
  }
  // The snare's noise uses the default seed of 1; another seed keeps this layer from repeating it.
  addAt(mix, count * 0.5, noiseSamples(2500, count / 2, /*seed=*/2));
  for (const double hz : {2130, 2260, 2390, 2520}) {
    addAt(mix, count * 0.6, sineSamples(hz, 1500, 2 * bar, rate));
  }
  for (int i = 0; i < count; ++i) {
    // The smaller gain wins. The fade rules the last fifth: at 90% of the track it is 0.1 / 0.2 =
    // 0.5.
    const double gain = std::min(i < count / 2 ? 0.7 : 1.0, (count - i) / (kFadeShare * count));
    mix[i] = static_cast<std::int16_t>(mix[i] * gain);
  }
  return mix;
}

}  // namespace velmora
