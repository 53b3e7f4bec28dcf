#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace velmora {

// Shows one of the plug-in's own web addresses in the user's browser.
inline void openWebPage(const wchar_t* address, const std::wstring& workingFolder) {
  ShellExecuteW(nullptr, L"open", address, nullptr, workingFolder.c_str(), SW_SHOWNORMAL);
}

}  // namespace velmora
