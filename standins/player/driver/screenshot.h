#pragma once

#include <windows.h>

#include <string>

namespace velmora::standin {

// Saves a window of this process as a PNG file. Throws when it cannot.
void saveScreenshot(HWND window, const std::string& path);

}  // namespace velmora::standin
