/*
 * Loads a DLL and finds its exports. The handle lives in module_, which stays null after a failed
 * load.
 */
#include "platform/win32/dynamic_library.h"

#include <windows.h>

#include <string>

namespace velmora {

DynamicLibrary::DynamicLibrary(std::wstring_view path) {
  const bool isBareName = path.find_first_of(L"\\/") == path.npos;
  const DWORD search = isBareName
                           ? LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32
                           : LOAD_WITH_ALTERED_SEARCH_PATH;
  const std::wstring name(path);
  DWORD errorMode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &errorMode);
  module_.reset(LoadLibraryExW(name.c_str(), nullptr, search));
  // The thread's earlier error mode returns at once, so later calls are unaffected.
  SetThreadErrorMode(errorMode, nullptr);
}

void DynamicLibrary::Unload::operator()(void* module) const {
  FreeLibrary(static_cast<HMODULE>(module));
}

DynamicLibrary::AnyFunction* DynamicLibrary::findExport(const char* name) const {
  if (!module_) return nullptr;
  return reinterpret_cast<AnyFunction*>(GetProcAddress(static_cast<HMODULE>(module_.get()), name));
}

}  // namespace velmora
