#include "library/tags/wma/win32/media_runtime.h"

#include "platform/win32/dynamic_library.h"

namespace velmora {
namespace {

template <typename Interface>
ComPtr<Interface> createByFactory(const char* factoryName) {
  // Never released: a static's destructor would do that under the loader lock.
  static const DynamicLibrary& runtime = *new DynamicLibrary(L"wmvcore.dll");

  auto* factory = runtime.find<HRESULT WINAPI(Interface**)>(factoryName);
  ComPtr<Interface> object;
  if (!factory || FAILED(factory(object.GetAddressOf()))) return nullptr;
  return object;
}

}  // namespace

ComPtr<IWMMetadataEditor> createMetadataEditor() {
  return createByFactory<IWMMetadataEditor>("WMCreateEditor");
}

ComPtr<IWMSyncReader> createSyncReader() {
  return createByFactory<IWMSyncReader>("WMCreateSyncReaderPriv");
}

}  // namespace velmora
