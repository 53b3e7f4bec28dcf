/*
 * Shows the tracks in a virtual list, which stores no texts but asks for each cell as it draws it.
 * Rows are therefore indexes into the vector given to show(), and that vector must not shrink or
 * move while the list is in use. A right click hands copies of the selected tracks to the handler.
 */
#include "standins/player/host/database_view.h"

#include <commctrl.h>

#include <utility>

namespace velmora::standin {
namespace {

// The order here is the column order: a cell's iSubItem indexes this table, so 1 reads the artist.
constexpr std::pair<const char*, std::string Track::*> kDatabaseColumns[] = {
    {"Title", &Track::title}, {"Artist", &Track::artist}, {"Album", &Track::album}};

}  // namespace

DatabaseView::DatabaseView(HWND parent, MenuHandler onMenu)
    : onMenu_(std::move(onMenu)),
      window_(
          "", WS_CHILD, {}, parent,
          [this](UINT message, WPARAM, LPARAM lParam) { return handleMessage(message, lParam); }),
      list_(window_.addControl(WC_LISTVIEWA, LVS_REPORT | LVS_OWNERDATA)) {
  ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT);
  int index = 0;
  for (const auto& [name, text] : kDatabaseColumns) {
    LVCOLUMNA column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = 180, .pszText = const_cast<char*>(name)};
    ListView_InsertColumn(list_, index++, &column);
  }
}

void DatabaseView::show(const std::vector<Track>& tracks) {
  tracks_ = &tracks;
  // The count is all the list is told; the texts follow through LVN_GETDISPINFOA.
  ListView_SetItemCount(list_, tracks.size());
}

std::optional<LRESULT> DatabaseView::handleMessage(UINT message, LPARAM lParam) {
  // The list fills the whole client area. The message is still reported as unhandled, so default
  // handling goes on.
  if (message == WM_SIZE) MoveWindow(list_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
  if (message != WM_NOTIFY) return std::nullopt;

  const UINT code = pointerFrom<NMHDR>(lParam)->code;
  if (code == static_cast<UINT>(NM_RCLICK)) onMenu_(selection());
  if (code == LVN_GETDISPINFOA) {
    const LVITEMA& cell = pointerFrom<NMLVDISPINFOA>(lParam)->item;
    const std::string& text = (*tracks_)[cell.iItem].*kDatabaseColumns[cell.iSubItem].second;
    // The buffer belongs to the list, and a longer text is cut to cchTextMax - 1 characters and a
    // null.
    if (cell.mask & LVIF_TEXT) lstrcpynA(cell.pszText, text.c_str(), cell.cchTextMax);
  }
  return 0;
}

std::vector<Track> DatabaseView::selection() const {
  std::vector<Track> selected;
  for (int row = -1; (row = ListView_GetNextItem(list_, row, LVNI_SELECTED)) >= 0;) {
    selected.push_back((*tracks_)[row]);
  }
  return selected;
}

}  // namespace velmora::standin
