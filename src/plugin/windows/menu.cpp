/*
 * Runs a pop-up menu as a modal loop, where TPM_RETURNCMD makes the call itself answer the
 * command.
 */
#include "plugin/windows/menu.h"

#include "plugin/windows/modal_loop.h"

namespace velmora {

int chooseFromMenu(HMENU popup, HWND owner) {
  POINT cursor{};
  GetCursorPos(&cursor);
  return static_cast<int>(runModalLoop([&] {
    return TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, cursor.x, cursor.y,
                          0, owner, nullptr);
  }));
}

}  // namespace velmora
