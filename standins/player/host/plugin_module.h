#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "plugin/host/plugin_interface.h"

namespace velmora::standin {

struct ModuleUnloader {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
using Module = std::unique_ptr<HINSTANCE__, ModuleUnloader>;

// Throws when the DLL cannot be loaded.
Module loadModule(const std::string& path);

// The full path of a file named relative to this program's folder.
std::string besideProgram(const std::string& name);

// A loaded plug-in, known only through its export.
class PluginModule {
 public:
  // Throws unless the DLL is a plug-in of the version that we host.
  explicit PluginModule(const std::string& path);

  void init(HWND playerWindow, HWND libraryWindow);
  void quit() { header_->quit(); }
  std::intptr_t send(PluginMessage message, std::intptr_t param1 = 0, std::intptr_t param2 = 0,
                     std::intptr_t param3 = 0) const {
    return header_->messageProc(static_cast<int>(message), param1, param2, param3);
  }

  const PluginHeader& header() const { return *header_; }

 private:
  Module module_;
  PluginHeader* header_ = nullptr;
};

}  // namespace velmora::standin
