#pragma once

#include <windows.h>

#include <string>

namespace velmora {

// A box with an OK button and, if given, an icon. A modal loop: see modal_loop.h.
void messageBox(HWND owner, const std::string& text, const char* title, UINT icon = 0);

}  // namespace velmora
