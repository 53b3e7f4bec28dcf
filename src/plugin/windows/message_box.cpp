/*
 * Wraps MessageBoxA() in runModalLoop(), so that a quit while the box is open throws here.
 */
#include "plugin/windows/message_box.h"

#include "plugin/windows/modal_loop.h"

namespace velmora {

void messageBox(HWND owner, const std::string& text, const char* title, UINT icon) {
  runModalLoop([&] { return MessageBoxA(owner, text.c_str(), title, MB_OK | icon); });
}

}  // namespace velmora
