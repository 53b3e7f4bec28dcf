#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

class SignalObj;

// A source of 16-bit samples, interleaved when stereo. Destroying it closes the file.
class SampleReader {
 public:
  virtual ~SampleReader() = default;

  // Learns the format and counts the samples of the first `maxMs` milliseconds, or all of them when
  // `maxMs` is not above zero. False when the file holds no audio that this reader can deliver.
  virtual bool open(std::wstring_view path, int maxMs) = 0;

  // Fills `samples` from the start of the audio and returns how many there were.
  virtual std::size_t read(std::span<std::int16_t> samples) = 0;

  // Over all channels.
  int getSampleCount() const { return sampleCount_; }
  int getSampleRate() const { return sampleRate_; }
  int setSampleRate(int sampleRate) { return sampleRate_ = sampleRate; }
  bool isStereo() const { return stereo_; }

 protected:
  // The most samples that a caller with this `maxMs` wants, once the format is known.
  int sampleLimit(int maxMs) const;

  int sampleCount_ = 0;
  int sampleRate_ = 0;
  bool stereo_ = false;
};

// FileTypeHandler::loadSignal() through `reader`.
bool loadSamples(SampleReader& reader, SignalObj& signal, std::wstring_view path, int maxMs);

}  // namespace velmora
