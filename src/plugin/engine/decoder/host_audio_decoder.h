#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "library/tags/file_type_handler.h"
#include "plugin/engine/decoder/host_decoder.h"

namespace velmora {

// MP3 and AAC files, decoded by the player's own input module.
class HostAudioDecoder final : public FileTypeHandler {
 public:
  // Answers null when there is no decoder of that kind.
  using DecoderSource = std::function<HostDecoder*(DecoderKind)>;

  HostAudioDecoder();
  explicit HostAudioDecoder(DecoderSource source) : source_(std::move(source)) {}

  std::wstring_view getName() const override { return L"WinAmp"; }
  std::span<const std::wstring_view> getExtensions() const override;
  std::unique_ptr<TagReader> openTags(std::wstring_view path, bool skipStream) const override;
  // A `maxMs` of exactly zero only tests the file: the signal stays empty.
  bool loadSignal(SignalObj& signal, std::wstring_view path, int maxMs) const override;

 private:
  DecoderSource source_;
  // One decoder of each kind serves every file, one at a time.
  mutable std::mutex mutex_;
  mutable std::map<DecoderKind, HostDecoder*> decoders_;
};

}  // namespace velmora
