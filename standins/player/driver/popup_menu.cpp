/*
 * Works an open pop-up menu from another thread: it finds the menu's window, reads the entries and
 * turns the wanted path into key presses. The whole path is checked before the first key is
 * posted, so a wrong text picks nothing.
 */
#include "standins/player/driver/popup_menu.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "standins/player/driver/controls.h"
#include "standins/player/driver/waiting.h"
#include "standins/player/host/window.h"

namespace velmora::standin {
namespace {

constexpr char kSeparatorText[] = "-";

MenuTexts readMenu(HMENU menu) {
  MenuTexts texts;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    std::array<char, 256> buffer{};
    GetMenuStringA(menu, i, buffer.data(), buffer.size(), MF_BYPOSITION);
    const std::string text = buffer.data();
    // Separators have no text of their own. A shortcut follows a tab, so "Open", tab, "Ctrl+O"
    // reads as "Open".
    texts.push_back(text.empty() ? kSeparatorText : text.substr(0, text.find('\t')));
  }
  return texts;
}

// The keys that walk `path`; none when it leads nowhere.
std::vector<int> keysAlong(HMENU menu, const MenuTexts& path) {
  std::vector<int> keys;
  for (const std::string& wanted : path) {
    const MenuTexts texts = readMenu(menu);
    const auto item = std::ranges::find(texts, wanted);
    if (item == texts.end()) return {};
    const auto position = static_cast<int>(item - texts.begin());
    keys.push_back(VK_HOME);
    // Down skips separators, so they are not counted. In "Play", "-", "Edit" the last is at
    // position 2 with one separator before it, which makes one Down after Home.
    keys.insert(keys.end(), position - std::count(texts.begin(), item, kSeparatorText), VK_DOWN);
    // Null for a plain entry. A path that goes on from there reads an empty menu, finds nothing
    // and yields no keys.
    menu = GetSubMenu(menu, position);
    // Enter acts only as a character, which would come after all the keys that follow it.
    keys.push_back(menu ? VK_RIGHT : VK_RETURN);
  }
  return keys;
}

}  // namespace

MenuTexts pickFromPopupMenu(const MenuTexts& path) {
  const HWND window = waitUntil("a menu", [] {
    const auto menus = topWindows(kMenuClass);
    return menus.empty() ? nullptr : menus.front();
  });
  const HMENU menu = pointerFrom<HMENU__>(SendMessageA(window, MN_GETHMENU, 0, 0));
  MenuTexts offered = readMenu(menu);

  const std::vector<int> keys = keysAlong(menu, path);
  for (const int key : keys) PostMessageA(window, WM_KEYDOWN, key, 0);
  // Closes the menu before the throw below, or the window thread would stay in the menu's loop.
  if (keys.empty()) PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
  if (keys.empty() && !path.empty()) {
    throw std::runtime_error("The menu has no entry \"" + path.back() + '"');
  }
  return offered;
}

}  // namespace velmora::standin
