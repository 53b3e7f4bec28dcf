/*
 * Drives a Windows list view by messages, all of which pass through send(). Without a window
 * send() does nothing and returns 0, so selectedRows(), for example, is then empty. attach() comes
 * before the columns are added, because it sets their count back to zero. The wrapper also owns
 * the skin font that it lends to the control.
 */
#include "plugin/view/list_view_wrapper.h"

#include <commctrl.h>

#include "plugin/host/host.h"

namespace velmora {
namespace {

constexpr int kEveryRow = -1;

LVITEMA itemAt(int index, UINT mask) {
  LVITEMA item{};
  item.mask = mask;
  item.iItem = index;
  return item;
}

}  // namespace

void ListViewWrapper::attach(HWND list) {
  list_ = list;
  columnCount_ = 0;
  if (!list_) return;
  send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_UNDERLINEHOT);
  updateFont();
}

void ListViewWrapper::addColumn(const char* text, int width) {
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = const_cast<char*>(text);
  column.cx = width;
  // The count doubles as the position of the new column, so columns appear in the order of the
  // calls.
  send(LVM_INSERTCOLUMNA, columnCount_++, &column);
}

int ListViewWrapper::getColumnWidth(int column) const {
  if (column < 0 || column >= columnCount_) return 0;
  return static_cast<int>(send(LVM_GETCOLUMNWIDTH, column));
}

void ListViewWrapper::setColumnWidth(int column, int width) const {
  send(LVM_SETCOLUMNWIDTH, column, width);
}

int ListViewWrapper::insertItem(int index, const char* text, LPARAM data) const {
  LVITEMA item = itemAt(index, LVIF_TEXT | LVIF_PARAM);
  item.pszText = const_cast<char*>(text);
  item.lParam = data;
  return static_cast<int>(send(LVM_INSERTITEMA, 0, &item));
}

void ListViewWrapper::setItemText(int index, int subItem, const char* text) const {
  LVITEMA item = itemAt(index, LVIF_TEXT);
  item.iSubItem = subItem;
  item.pszText = const_cast<char*>(text);
  send(LVM_SETITEMA, 0, &item);
}

void ListViewWrapper::setItemData(int index, LPARAM data) const {
  LVITEMA item = itemAt(index, LVIF_PARAM);
  item.lParam = data;
  send(LVM_SETITEMA, 0, &item);
}

LPARAM ListViewWrapper::getItemData(int index) const {
  LVITEMA item = itemAt(index, LVIF_PARAM);
  send(LVM_GETITEMA, 0, &item);
  return item.lParam;
}

void ListViewWrapper::resetRows(int count) const {
  send(LVM_SETITEMCOUNT, 0);
  send(LVM_SETITEMCOUNT, count);
  // The last row is inclusive, so 5 rows are redrawn as 0 to 4.
  send(LVM_REDRAWITEMS, 0, count - 1);
}

std::vector<int> ListViewWrapper::selectedRows() const {
  std::vector<int> rows(static_cast<std::size_t>(send(LVM_GETSELECTEDCOUNT, 0)));
  int previous = -1;
  for (int& row : rows) {
    // Each search begins after the row found before, and -1 begins at the top. With rows 2 and 5
    // selected, the searches from -1 and 2 find 2 and 5, so the result is in ascending order.
    row = previous = static_cast<int>(send(LVM_GETNEXTITEM, previous, LVNI_SELECTED));
  }
  return rows;
}

void ListViewWrapper::selectAll(bool selected) const {
  LVITEMA item = itemAt(kEveryRow, LVIF_STATE);
  // The mask confines the change to the selection; the focused row stays as it is.
  item.stateMask = LVIS_SELECTED;
  item.state = selected ? LVIS_SELECTED : 0;
  send(LVM_SETITEMSTATE, kEveryRow, &item);
}

void ListViewWrapper::setColours(COLORREF text, COLORREF background) const {
  send(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(text));
  send(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(background));
  // The background behind the text has a colour of its own in a list view, so it is set to match.
  send(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(background));
}

void ListViewWrapper::updateFont() {
  if (!list_) return;
  // The control does not own its font, so it must let go of the old one before reset() destroys
  // it. If no new font follows, it keeps the system font.
  if (font_) SendMessageA(list_, WM_SETFONT, 0, FALSE);
  font_.reset(libraryWindow_ && allowFonts_ ? createSkinFont(libraryWindow_) : nullptr);
  if (font_) SendMessageA(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  InvalidateRect(list_, nullptr, TRUE);
}

LRESULT ListViewWrapper::send(UINT message, int index, LPARAM argument) const {
  // The cast extends the sign, so an index of -1, as in kEveryRow, still reaches the control as
  // -1.
  return list_ ? SendMessageA(list_, message, static_cast<WPARAM>(index), argument) : 0;
}

LRESULT ListViewWrapper::send(UINT message, int index, void* record) const {
  return send(message, index, reinterpret_cast<LPARAM>(record));
}

}  // namespace velmora
