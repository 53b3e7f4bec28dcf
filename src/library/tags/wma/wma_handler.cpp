/*
 * Ties the Windows Media tag reader and decoder to their file extensions: the handler keeps no
 * state and passes each request on to createWMAReader() or loadWma().
 */
#include "library/tags/wma/wma_handler.h"

#include "library/tags/handler_registry.h"
#include "library/tags/wma/wma_audio_reader.h"
#include "library/tags/wma/wma_reader.h"

namespace velmora {
namespace {

class WMAHandler final : public FileTypeHandler {
 public:
  std::wstring_view getName() const override { return L"WMA"; }
  std::span<const std::wstring_view> getExtensions() const override {
    static constexpr std::wstring_view kExtensions[] = {L".wma", L".asf"};
    return kExtensions;
  }

  std::unique_ptr<TagReader> openTags(std::wstring_view path, bool /*skipStream*/) const override {
    return createWMAReader(path);
  }
  bool loadSignal(SignalObj& signal, std::wstring_view path, int maxMs) const override {
    return loadWma(signal, path, maxMs);
  }
};

}  // namespace

void registerWmaLoader() {
  // Registered by reference, so it must outlive this call; as a static it is also built just once.
  static const WMAHandler handler;
  registerFileTypeHandler(handler);
}

}  // namespace velmora
