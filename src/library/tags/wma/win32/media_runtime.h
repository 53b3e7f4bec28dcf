#pragma once

#include <windows.h>
// After windows.h, on which they depend.
#include <mmreg.h>
#include <wmsdk.h>
#include <wrl/client.h>

// The Windows Media runtime, and what we need of it that the compiler's headers lack.

namespace velmora {

using Microsoft::WRL::ComPtr;

// Attribute calls take this for the attributes of the whole file and of every stream together.
inline constexpr WORD kAllStreams = 0xFFFF;

inline constexpr GUID kWaveFormatExType = {
    0x05589F81, 0xC356, 0x11CE, {0xBF, 0x01, 0x00, 0xAA, 0x00, 0x55, 0x59, 0x5A}};

// The values of "WM/Text" and "WM/Picture". In one that the runtime delivers, the pointers lead
// into the same buffer.
#pragma pack(push, 1)
struct WmUserText {
  const wchar_t* description;
  const wchar_t* text;
};

struct WmPicture {
  const wchar_t* mimeType;
  BYTE type;
  const wchar_t* description;
  DWORD size;
  const BYTE* bytes;
};
#pragma pack(pop)

// Null when the runtime is missing or refuses.
ComPtr<IWMMetadataEditor> createMetadataEditor();
ComPtr<IWMSyncReader> createSyncReader();

}  // namespace velmora
