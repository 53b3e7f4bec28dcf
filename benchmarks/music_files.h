/*
 * Locates the benchmark music below the build folder and decodes it with the program's own handler
 * for the file type. decodeWave first turns the path into the program's form, wide and with
 * backslashes, and uses that both to find the handler and to load the signal. A file that cannot
 * be loaded throws.
 */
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

// The path as the program writes it.
inline std::wstring programPath(const std::filesystem::path& file) {
  std::wstring path = utf8ToWide(file.string());
  std::ranges::replace(path, L'/', L'\\');
  return path;
}

inline SignalObj decodeWave(const std::filesystem::path& file, int maxMs) {
  // Done on each call, so callers of decodeWave need no set-up first.
  registerWaveLoader();
  const std::wstring path = programPath(file);
  SignalObj signal;
  if (!findFileTypeHandler(path)->loadSignal(signal, path, maxMs)) {
    throw std::runtime_error("cannot read " + file.string());
  }
  return signal;
}

}  // namespace velmora::bench
