/*
 * Presents WAV files to the handler registry as raw PCM, with tags read through the ID3 reader and
 * sound through loadWave(). The handler holds no state, so one object serves every file.
 */
#include "library/tags/wave/wave_handler.h"

#include "library/tags/handler_registry.h"
#include "library/tags/id3/id3_reader.h"
#include "library/tags/wave/wave_layout.h"
#include "library/tags/wave/wave_reader.h"

namespace velmora {
namespace {

class WaveHandler final : public FileTypeHandler {
 public:
  std::wstring_view getName() const override { return L"Wave"; }
  std::span<const std::wstring_view> getExtensions() const override { return kWaveExtensions; }
  bool isRawPcm() const override { return true; }

  std::unique_ptr<TagReader> openTags(std::wstring_view path, bool skipStream) const override {
    return newID3Reader(path, skipStream);
  }
  bool loadSignal(SignalObj& signal, std::wstring_view path, int maxMs) const override {
    return loadWave(signal, path, maxMs);
  }
};

}  // namespace

void registerWaveLoader() {
  // Static, so that the handler outlives this call; a repeated call registers the same object.
  static const WaveHandler handler;
  registerFileTypeHandler(handler);
}

}  // namespace velmora
