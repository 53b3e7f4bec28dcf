#include "plugin/engine/create_engine.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/random.h"
#include "core/session_id.h"
#include "library/tags/handler_registry.h"
#include "library/tags/wave/wave_handler.h"
#include "library/tags/wma/wma_handler.h"
#include "platform/clock.h"
#include "platform/memory_status.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "plugin/engine/decoder/host_audio_decoder.h"
#include "plugin/engine/plugin_engine.h"
#include "processing/protocol/client_identity.h"

namespace velmora {
namespace {

constexpr double kSessionIdRange = 1e9;
constexpr std::uint64_t kMemoryPerWorker = 250 << 20;

void drawSessionId() {
  seedRandom(static_cast<std::uint32_t>(currentTime()));
  randomUnit();  // The first number follows the clock too closely.
  while (sessionId == 0) sessionId = static_cast<std::int32_t>(randomUnit() * kSessionIdRange);
}

// The first handler that accepts a path decides.
void registerFileTypes() {
  static const HostAudioDecoder hostDecoder;
  registerFileTypeHandler(hostDecoder);
  registerWmaLoader();
  registerWaveLoader();
}

std::wstring findImportSource() {
  const auto folder = readRegistryString(
      RegistryRoot::localMachine, LR"(SOFTWARE\Korvanta\Lumatrelle Mixer\1.1)", L"InstallDir");
  return folder ? *folder + L"\\default.zblib" : std::wstring();
}

}  // namespace

std::unique_ptr<EngineInterface> createEngine(std::wstring_view libraryPath,
                                              StatusCallback callback) {
  static const std::wstring importSourcePath = [] {
    drawSessionId();
    clientIdentity().clientName = L"Winamp Plugin";
    registerFileTypes();
    return findImportSource();
  }();
  return std::make_unique<PluginEngine>(libraryPath, std::move(callback), importSourcePath);
}

int getCpuInfo() {
  static const std::uint64_t cpuCap =
      std::min<std::uint64_t>(processorCount(), memoryStatus().totalPhysical / kMemoryPerWorker);
  return std::max(1, static_cast<int>(cpuCap));
}

}  // namespace velmora
