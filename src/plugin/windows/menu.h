#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace velmora {

struct MenuDeleter {
  void operator()(HMENU menu) const { DestroyMenu(menu); }
};

using Menu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDeleter>;

// Shows a pop-up menu at the cursor and answers the chosen command, or 0. A modal loop: see
// modal_loop.h.
int chooseFromMenu(HMENU popup, HWND owner);

}  // namespace velmora
