#pragma once

#include <memory>
#include <string_view>

#include "plugin/engine/engine_interface.h"

namespace velmora {

// Prepares the process at the first call (random seed, session number, file types), then makes an
// engine, which loads the cache file at `libraryPath` on this thread. The callback may be empty.
std::unique_ptr<EngineInterface> createEngine(std::wstring_view libraryPath,
                                              StatusCallback callback);

// The number of workers that this machine's processors and memory can carry; at least 1.
int getCpuInfo();

}  // namespace velmora
