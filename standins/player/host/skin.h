#pragma once

#include <windows.h>

#include "plugin/host/host_requests.h"

namespace velmora::standin {

inline constexpr COLORREF kSkinBackground = RGB(0x1B, 0x1F, 0x27);
inline constexpr COLORREF kSkinRaised = RGB(0x48, 0x53, 0x68);
inline constexpr COLORREF kSkinText = RGB(0xD8, 0xDE, 0xE9);

// Gives `canvas` the skin's text colour on `background`, and answers a brush of the latter.
HBRUSH paintWith(HDC canvas, COLORREF background);

// The host's answer to LibraryRequest::skinService.
LRESULT skinService(SkinService service);

}  // namespace velmora::standin
