/*
 * Finds the decoder factory that the player's MP3 input module exports, provided the module is
 * already in the process.
 */
#include <windows.h>

#include <bit>

#include "plugin/engine/decoder/host_decoder.h"

namespace velmora {

HostDecoderFactory getHostDecoderFactory() {
  // The static runs its lookup once, even under concurrent first calls, and a null found then
  // stays the answer.
  static const FARPROC factory = [] {
    const HMODULE module = GetModuleHandleW(L"in_mp3.dll");
    return module ? GetProcAddress(module, "CreateAudioDecoder") : nullptr;
  }();
  return std::bit_cast<HostDecoderFactory>(factory);
}

}  // namespace velmora
