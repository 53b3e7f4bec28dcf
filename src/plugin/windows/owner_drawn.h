#pragma once

#include <windows.h>

#include <string>

namespace velmora {

// Ways to answer WM_DRAWITEM for a button.

// As an ordinary push button.
void drawPlainButton(const DRAWITEMSTRUCT& button, const std::wstring& text);
// As a web link: blue, and red while it is pressed.
void drawLink(const DRAWITEMSTRUCT& button, const std::wstring& text);

}  // namespace velmora
