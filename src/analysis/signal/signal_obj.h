#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analysis/signal/spare_memory.h"

namespace velmora {

// Where SignalObj::SaveWave sends the samples.
class SampleWriter {
 public:
  virtual ~SampleWriter() = default;
  virtual bool open(const std::string& path, int sampleRate, int channels) = 0;
  virtual void put(std::int16_t sample) = 0;
  virtual void close() = 0;
};

// The decoded audio of one song: 16-bit PCM, mono or interleaved stereo, and the steps that make it
// the mono, trimmed, normalised signal that every analysis reads. Failures are KestravError.
class SignalObj {
 public:
  // The code of the error "Signal has silence only".
  static constexpr int kSilenceOnlyCode = 1;

  SignalObj() = default;
  SignalObj(SignalObj&& other) noexcept { *this = std::move(other); }
  SignalObj& operator=(SignalObj&& other) noexcept;

  // Replaces the audio by whole frames of silence, which a decoder then overwrites through
  // samples(). Throws when memory runs out, the count is negative or the rate is not positive.
  void CreateBuffer(int totalSamples, int sampleRate, bool stereo);
  // The same for a decoder that learns the length only as it goes: takes its samples over uncopied.
  void AdoptBuffer(std::vector<std::int16_t> samples, int sampleRate, bool stereo);
  // Keeps the part of this window that lies inside the signal, without copying. Throws when that is
  // nothing.
  void Crop(double startMs, double lengthMs);

  // A view of a stretch of these samples, cut at the signal's end. It must not be used after this
  // signal has been changed or destroyed; being const, it can neither be moved away nor written to.
  const SignalObj SubSignal(double startMs, double lengthMs) const;
  SignalObj Clone() const;
  void SaveWave(const std::string& path, SampleWriter& writer) const;

  std::span<std::int16_t> samples() { return samples_; }
  std::span<const std::int16_t> samples() const { return samples_; }
  int totalSamples() const { return static_cast<int>(samples_.size()); }
  int frames() const { return totalSamples() / facts_.channels; }
  int sampleRate() const { return facts_.sampleRate; }
  int channels() const { return facts_.channels; }
  // The length of the samples held now.
  double lengthMs() const { return samples_.empty() ? 0.0 : frames() * 1000.0 / sampleRate(); }
  // The length as decoded or, once prepared, just before silence was trimmed.
  double durationMs() const { return facts_.durationMs; }
  // The decoder delivered two channels; stays set after a down-mix.
  bool stereo() const { return facts_.stereo; }
  // Mean |L - R|, measured by the down-mix and scaled by Normalize.
  int sideLevel() const { return facts_.sideLevel; }
  double gain() const { return facts_.gain; }
  double dcOffset() const { return facts_.dcOffset; }
  double lrCorrelation() const { return facts_.lrCorrelation; }
  // What Prepare left unused of the buffer, for the large arrays of whatever analyses this signal.
  // Null before that.
  const std::shared_ptr<SpareMemory>& spareMemory() const { return spare_; }

  // Time of the first sample of a greater magnitude than level; the signal's length when none is.
  double FirstAbove(int level) const;
  // Time of the last such sample; one sample before the start when none is.
  double LastAbove(int level) const;

  // All of the preparation for a freshly decoded signal, mono or stereo.
  void PrepareDecoded(int rate, double silenceLevel);
  // Mixes down in the way that MeasureStereo found suitable, then Prepare.
  void PrepareStereo(int rate, double silenceLevel);
  // TrimSilence, RemoveDcOffset, Resample and Normalize on a mono signal.
  void Prepare(int rate, double silenceLevel);

  // These four do nothing to a mono signal.
  void MeasureStereo();
  void MixToMono();          // (L + R) / 2
  void MixToMonoInverted();  // (L - R) / 2
  void MixToSide();          // L - R, wrapping

  // Cuts quiet blocks off both ends, and everything from the first 30 s of digital silence on.
  void TrimSilence(double startLevel, double endLevel);
  void RemoveDcOffset();
  // Does nothing to a stereo signal.
  void Resample(int newRate);
  // Scales the peak to full scale.
  void Normalize();

 private:
  struct Facts {
    int sampleRate = 0;
    int channels = 1;
    bool stereo = false;
    double durationMs = 0.0;
    int sideLevel = 0;
    double gain = 0.0;
    double dcOffset = 0.0;
    double lrCorrelation = 1.0;
  };

  SignalObj(std::span<std::int16_t> view, const SignalObj& parent)
      : samples_(view), spare_(parent.spare_), facts_(parent.facts_) {}

  template <typename Vector>
  void Own(Vector samples) {
    auto storage = std::make_shared<Vector>(std::move(samples));
    samples_ = buffer_ = *storage;
    storage_ = std::move(storage);
  }
  void SpareUnusedBuffer();

  [[noreturn]] static void ThrowCorrupt();
  double FramesIn(double ms) const { return sampleRate() * ms * 0.001; }
  std::span<std::int16_t> FrameSpan(double firstFrame, double endFrame) const;
  void MeasureSideLevel();
  template <typename Mix>
  void MixDown(Mix mix);

  std::shared_ptr<void> storage_;    // Owns the buffer, together with the spare memory.
  std::span<std::int16_t> buffer_;   // Empty in a view.
  std::span<std::int16_t> samples_;  // The part of the buffer, or of the parent's, in use.
  std::shared_ptr<SpareMemory> spare_;
  Facts facts_;
};

}  // namespace velmora
