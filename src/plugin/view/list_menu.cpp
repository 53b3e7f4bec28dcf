/*
 * Builds the context menu of a song list from entries common to all kinds, followed by those for
 * the given kind. The command ids are the ones MainView::perform() handles, so a new entry needs a
 * case there as well.
 */
#include "plugin/view/list_menu.h"

#include "plugin/host/host.h"
#include "plugin/resources/resource_ids.h"

namespace velmora {
namespace {

struct MixEditEntry {
  UINT id;
  const char* singular;
  const char* plural;
};

// The order here is the order in the menu.
constexpr MixEditEntry kMixEditEntries[] = {
    {ID_LIST_LESS_LIKE, "Less Like This", "Less Like These"},
    {ID_LIST_MORE_LIKE, "More Like This", "More Like These"},
    {ID_LIST_REPLACE_SONG, "Replace This Song", "Replace These Songs"},
    {ID_LIST_REPLACE_ALBUM, "Replace This Album", "Replace These Albums"},
    {ID_LIST_REPLACE_ARTIST, "Replace This Artist", "Replace These Artists"},
};

}  // namespace

Menu buildListMenu(MixListKind kind, std::size_t selected) {
  Menu menu(CreatePopupMenu());
  const auto add = [&](UINT id, const char* text) { AppendMenuA(menu.get(), MF_STRING, id, text); };
  const auto addSeparator = [&] { AppendMenuA(menu.get(), MF_SEPARATOR, 0, nullptr); };

  // The part after the tab is only displayed, as the shortcut at the right; it does not make the
  // key work.
  add(ID_LIST_PLAY, "Play selection\tEnter");
  add(ID_LIST_ENQUEUE, "Enqueue selection\tShift+Enter");
  const HMENU sendTo = CreatePopupMenu();  // destroyed with the menu that holds it
  AppendMenuA(sendTo, MF_STRING, ID_LIST_SEND_TO_MIX, kProductName);
  AppendMenuA(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(sendTo), "Send to:");
  addSeparator();
  add(ID_LIST_REMOVE, "Remove item(s)\tDelete");
  add(ID_LIST_CROP, "Crop item(s)\tCtrl+Delete");
  addSeparator();

  switch (kind) {
    case MixListKind::unanalyzable: add(ID_LIST_RESET_STATUS, "Reset Status"); break;
    case MixListKind::duplicates: add(ID_LIST_IGNORE_DUPLICATE, "Ignore This Duplicate"); break;
    case MixListKind::mix:
      for (const MixEditEntry& entry : kMixEditEntries) {
        // The wording follows the selection: 0 or 1 row gives "Less Like This", 2 rows give "Less
        // Like These".
        add(entry.id, selected < 2 ? entry.singular : entry.plural);
      }
      break;
  }
  return menu;
}

}  // namespace velmora
