#include "plugin/engine/decoder/host_audio_decoder.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "analysis/signal/signal_obj.h"
#include "library/tags/id3/id3_reader.h"
#include "plugin/engine/decoder/decoded_stream.h"

namespace velmora {
namespace {

constexpr std::wstring_view kMp3Extension = L".mp3";
constexpr std::wstring_view kHostExtensions[] = {kMp3Extension, L".aac", L".m4a", L".m4p"};
constexpr int kLowestSampleRate = 1000;

HostDecoder* createPlayersDecoder(DecoderKind kind) {
  const HostDecoderFactory factory = getHostDecoderFactory();
  return factory ? factory(kind, 0) : nullptr;
}

// The signal keeps one or two channels, and more are read as two, so the limit is counted in the
// signal's channels. Else a decoder that gave six would let the signal run three times as long.
constexpr int kStereo = 2;
int signalChannels(const DecoderInfo& format) { return std::min(format.channels, kStereo); }

std::size_t sampleLimit(const DecoderInfo& format, int maxMs) {
  constexpr double kMost = std::numeric_limits<int>::max();
  if (maxMs < 0) return static_cast<std::size_t>(kMost);
  // Whole channel-seconds first, in integers: the limit has always been counted so.
  const std::int64_t channelSeconds = std::int64_t{signalChannels(format)} * maxMs / 1000;
  const double samples = static_cast<double>(channelSeconds) * format.sampleRate;
  return static_cast<std::size_t>(std::min(samples, kMost));
}

bool readSignal(SignalObj& signal, DecodedStream& stream, int maxMs) {
  std::span<const std::int16_t> block = stream.next();
  const DecoderInfo format = stream.info();
  if (block.empty() || format.sampleRate < kLowestSampleRate || format.channels < 1) return false;

  // Room for the whole limit costs only addresses, and spares every reallocation.
  const std::size_t limit = sampleLimit(format, maxMs);
  std::vector<std::int16_t> samples;
  if (maxMs > 0) samples.reserve(limit);
  for (; !block.empty(); block = stream.next()) {
    block = block.first(std::min(block.size(), limit - samples.size()));
    samples.insert(samples.end(), block.begin(), block.end());
    if (samples.size() == limit) break;
  }
  signal.AdoptBuffer(std::move(samples), format.sampleRate, signalChannels(format) == kStereo);
  return true;
}

}  // namespace

HostAudioDecoder::HostAudioDecoder() : HostAudioDecoder(createPlayersDecoder) {}

std::span<const std::wstring_view> HostAudioDecoder::getExtensions() const {
  return kHostExtensions;
}

std::unique_ptr<TagReader> HostAudioDecoder::openTags(std::wstring_view path,
                                                      bool skipStream) const {
  return hasFileExtension(path, kMp3Extension) ? newID3Reader(path, skipStream) : nullptr;
}

bool HostAudioDecoder::loadSignal(SignalObj& signal, std::wstring_view path, int maxMs) const {
  if (!accepts(path)) return false;
  const auto kind = hasFileExtension(path, kMp3Extension) ? DecoderKind::mp3 : DecoderKind::aac;

  const std::lock_guard lock(mutex_);
  HostDecoder*& decoder = decoders_[kind];
  if (!decoder) decoder = source_(kind);
  if (!decoder) return false;
  DecodedStream stream(*decoder, path);
  return readSignal(signal, stream, maxMs);
}

}  // namespace velmora
