/*
 * Loads a plug-in DLL, gets its header through the one exported function and checks it before use.
 * Calls to the plug-in then go through that header, which is usable only while module_ keeps the
 * DLL loaded.
 */
#include "standins/player/host/plugin_module.h"

#include <bit>
#include <stdexcept>

#include "core/files/path.h"
#include "core/text/encoding.h"
#include "platform/process.h"

namespace velmora::standin {

Module loadModule(const std::string& path) {
  Module module(LoadLibraryA(path.c_str()));
  if (!module) throw std::runtime_error("Cannot load " + path);
  return module;
}

std::string besideProgram(const std::string& name) {
  return wideToMultiByte(normalizePath(executablePath(), multiByteToWide(name)));
}

PluginModule::PluginModule(const std::string& path) : module_(loadModule(path)) {
  if (const FARPROC entry = GetProcAddress(module_.get(), kPluginExportName)) {
    header_ = std::bit_cast<GetPluginHeader>(entry)();
  }
  // A throw here still unloads the DLL, because module_ is already complete.
  if (!header_ || header_->version != kPluginHeaderVersion) {
    throw std::runtime_error(path + " is not a media-library plug-in");
  }
}

void PluginModule::init(HWND playerWindow, HWND libraryWindow) {
  // init takes no arguments, so the handles must be in the header before it runs.
  header_->playerWindow = playerWindow;
  header_->libraryWindow = libraryWindow;
  header_->moduleInstance = module_.get();
  if (header_->init() != 0) throw std::runtime_error("The plug-in refused to start");
}

}  // namespace velmora::standin
