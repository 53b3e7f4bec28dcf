#pragma once

// The system's web-browser control inside a plain window, whose user data holds it. For a thread
// that has initialised OLE.

#include <windows.h>

#include <exdisp.h>
#include <wrl/client.h>

#include <string_view>

namespace velmora {

// On failure the window stays without a browser.
bool embedBrowser(HWND window);
// Does nothing when the window has no browser.
void unembedBrowser(HWND window);

// Null when the window has no browser.
Microsoft::WRL::ComPtr<IWebBrowser2> browserOf(HWND window);

// True when the navigation has started.
bool browserNavigate(HWND window, std::wstring_view address);
bool browserWriteHtml(HWND window, std::wstring_view html);

// Makes the browser as large as its window.
void fitBrowserChildren(HWND window);

}  // namespace velmora
