#pragma once

#include <memory>
#include <string_view>

namespace velmora {

// A loaded DLL, released with its last owner. A failure to load shows no message box.
class DynamicLibrary {
 public:
  DynamicLibrary() = default;
  // A full path, or a bare name that is looked for beside the program and in the system's folders,
  // but never in the current folder.
  explicit DynamicLibrary(std::wstring_view path);

  bool isLoaded() const { return module_ != nullptr; }
  explicit operator bool() const { return isLoaded(); }

  // The export of that name or null: find<HRESULT WINAPI(IUnknown**)>("Create").
  template <typename Function>
  Function* find(const char* name) const {
    return reinterpret_cast<Function*>(findExport(name));
  }

 private:
  using AnyFunction = void();
  struct Unload {
    void operator()(void* module) const;
  };

  AnyFunction* findExport(const char* name) const;

  std::unique_ptr<void, Unload> module_;
};

}  // namespace velmora
