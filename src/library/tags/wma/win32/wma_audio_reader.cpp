/*
 * Decodes the audio of a Windows Media file into 16-bit samples through the runtime's synchronous
 * reader. loadWma() hands a WmaAudioReader to loadSamples(). Its open() picks the audio output,
 * takes the rate and channels from that output's format and counts the samples; read() then
 * decodes again from the start into the caller's buffer. Both passes run through decode() on the
 * one open reader.
 */
#include "library/tags/wma/wma_audio_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_controls.h"
#include "library/tags/sample_reader.h"
#include "library/tags/wma/win32/media_runtime.h"

namespace velmora {
namespace {

// CoInitialize() also succeeds, with S_FALSE, on a thread that has COM already, and that call
// needs its CoUninitialize() as well. A failed one, as when the thread has another threading
// model, must not be balanced.
class ComApartment {
 public:
  ComApartment() : entered_(SUCCEEDED(CoInitialize(nullptr))) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (entered_) CoUninitialize();
  }

 private:
  bool entered_;
};

std::optional<PCMWAVEFORMAT> audioFormatOf(IWMSyncReader& reader, DWORD output) {
  ComPtr<IWMOutputMediaProps> properties;
  GUID majorType{};
  DWORD size = 0;
  if (FAILED(reader.GetOutputProps(output, properties.GetAddressOf())) || !properties ||
      FAILED(properties->GetType(&majorType)) || majorType != WMMEDIATYPE_Audio ||
      FAILED(properties->GetMediaType(nullptr, &size))) {
    return std::nullopt;
  }

  // The format follows the type in the same buffer.
  std::vector<WM_MEDIA_TYPE> buffer(size / sizeof(WM_MEDIA_TYPE) + 1);
  // Whole structures keep the front one aligned. The division above rounds down, so the extra
  // element makes room for the remainder.
  const WM_MEDIA_TYPE& type = buffer.front();
  PCMWAVEFORMAT format{};
  if (FAILED(properties->GetMediaType(buffer.data(), &size)) ||
      type.formattype != kWaveFormatExType || !type.pbFormat || type.cbFormat < sizeof format) {
    return std::nullopt;
  }
  // Copied out because pbFormat leads into the buffer, which dies on return. A longer format
  // passes the size check, and only its PCM part is taken.
  std::memcpy(&format, type.pbFormat, sizeof format);
  return format;
}

// Decodes twice: once to count the samples, so that the signal is allocated at its exact size, and
// once to deliver them. The runtime's default output is taken to be 16-bit PCM.
class WmaAudioReader final : public SampleReader {
 public:
  ~WmaAudioReader() override {
    if (reader_) reader_->Close();
  }

  bool open(std::wstring_view path, int maxMs) override {
    reader_ = createSyncReader();
    if (!reader_ || FAILED(reader_->Open(std::wstring(path).c_str())) || !findAudioOutput()) {
      return false;
    }
    sampleCount_ = static_cast<int>(decode(nullptr, static_cast<std::size_t>(sampleLimit(maxMs))));
    return true;
  }

  std::size_t read(std::span<std::int16_t> samples) override {
    return reader_ ? decode(samples.data(), samples.size()) : 0;
  }

 private:
  bool findAudioOutput();
  // Decodes at most `limit` samples from the start, into `target` unless that is null.
  std::size_t decode(std::int16_t* target, std::size_t limit);

  // Declared before reader_, so it is destroyed after it: the reader must be released while COM is
  // still up.
  ComApartment apartment_;
  ComPtr<IWMSyncReader> reader_;
  DWORD audioOutput_ = 0;
};

// Stops at the first output with an audio format and leaves audioOutput_ on it for decode(). If
// that one has no channels or no rate, the file is refused and no later output is tried.
bool WmaAudioReader::findAudioOutput() {
  DWORD outputs = 0;
  if (FAILED(reader_->GetOutputCount(&outputs))) return false;
  for (audioOutput_ = 0; audioOutput_ < outputs; ++audioOutput_) {
    if (const auto format = audioFormatOf(*reader_.Get(), audioOutput_)) {
      sampleRate_ = static_cast<int>(format->wf.nSamplesPerSec);
      stereo_ = format->wf.nChannels > 1;
      return format->wf.nChannels > 0 && sampleRate_ > 0;
    }
  }
  return false;
}

std::size_t WmaAudioReader::decode(std::int16_t* target, std::size_t limit) {
  constexpr WORD kAnyStream = 0;
  // Rewinds to the start, with a duration of 0 for no end, so that the second pass delivers what
  // the first one counted.
  if (FAILED(reader_->SetRange(0, 0))) return 0;

  std::size_t count = 0;
  while (count < limit) {
    throwIfQuickShutdown();
    ComPtr<INSSBuffer> packet;
    QWORD time = 0;
    QWORD duration = 0;
    DWORD flags = 0;
    DWORD output = 0;
    WORD stream = 0;
    // The end of the file is reported as a failure too, so what was decoded before either counts.
    if (FAILED(reader_->GetNextSample(kAnyStream, packet.GetAddressOf(), &time, &duration, &flags,
                                      &output, &stream)) ||
        !packet) {
      break;
    }

    BYTE* bytes = nullptr;
    DWORD size = 0;
    if (output != audioOutput_ || FAILED(packet->GetBufferAndLength(&bytes, &size))) continue;
    // The last packet is cut at the limit: with 9000 of 10000 samples done, a packet of 4096 bytes
    // holds 2048 samples, of which 1000 are taken. The type of `target` gives the sample size even
    // when the pointer is null.
    const std::size_t taken = std::min<std::size_t>(size / sizeof *target, limit - count);
    if (target && taken > 0) std::memcpy(target + count, bytes, taken * sizeof *target);
    count += taken;
  }
  return count;
}

}  // namespace

bool loadWma(SignalObj& signal, std::wstring_view path, int maxMs) {
  WmaAudioReader reader;
  return loadSamples(reader, signal, path, maxMs);
}

}  // namespace velmora
