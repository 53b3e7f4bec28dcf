#pragma once

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "analysis/signal/signal_obj.h"
#include "core/text/encoding.h"
#include "library/tags/handler_registry.h"
#include "library/tags/wave/wave_handler.h"
#include "support/project_folders.h"

namespace velmora::bench {

// Where scripts/music puts its files.
inline std::filesystem::path musicFolder() {
  return std::filesystem::path(kSourceFolder) / "build" / "music";
}

inline SignalObj decodeWave(const std::filesystem::path& file, int maxMs) {
  registerWaveLoader();
  std::wstring path = utf8ToWide(file.string());
  std::ranges::replace(path, L'/', L'\\');
  SignalObj signal;
  if (!findFileTypeHandler(path)->loadSignal(signal, path, maxMs)) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return signal;
}

}  // namespace velmora::bench
