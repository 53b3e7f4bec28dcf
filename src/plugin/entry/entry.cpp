// The doors through which the host enters the plug-in. It uses them on its window thread only.

#include "plugin/entry/front_end.h"
#include "plugin/resources/resource_ids.h"
#include "plugin/windows/door.h"

namespace velmora {
namespace {

int __cdecl pluginInit();
void __cdecl pluginQuit();
std::intptr_t __cdecl pluginMessageProc(int message, std::intptr_t param1, std::intptr_t param2,
                                        std::intptr_t param3);

// The host keeps the addresses of these two.
PluginHeader header{kPluginHeaderVersion, kPluginDescription, pluginInit, pluginQuit,
                    pluginMessageProc};
PrefsPageRecord prefsPage;

// Null outside init and quit, and when init failed: the plug-in then answers nothing. No smart
// pointer, because a host that exits without quit must not make us join threads that it has killed.
FrontEnd* frontEnd = nullptr;

INT_PTR CALLBACK prefsPageOpened(HWND window, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG && frontEnd) frontEnd->preferences().adopt(window);
  return FALSE;
}

int __cdecl pluginInit() {
  if (frontEnd) return 0;
  prefsPage = {header.moduleInstance, IDD_PREFERENCES, prefsPageOpened, kProductName};
  frontEnd = atDoor(L"pluginInit", [] { return new FrontEnd(header, prefsPage); });
  return 0;
}

void __cdecl pluginQuit() {
  abandonModalLoops();
  delete std::exchange(frontEnd, nullptr);
}

std::intptr_t __cdecl pluginMessageProc(int message, std::intptr_t param1, std::intptr_t param2,
                                        std::intptr_t param3) {
  if (!frontEnd) return 0;
  return atDoor(L"pluginMessageProc",
                [&] { return frontEnd->onMessage(message, param1, param2, param3); });
}

}  // namespace
}  // namespace velmora

extern "C" velmora::PluginHeader* __cdecl winampGetMediaLibraryPlugin() { return &velmora::header; }
