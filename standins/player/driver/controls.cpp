/*
 * Reads and works the controls of this process's windows through window calls and messages. Most
 * of these wait for the thread that owns the window, so the answer is complete when they return.
 * Functions that take a dialog and an id go through one lookup that throws for a missing control,
 * so no message goes to a null window.
 */
#include "standins/player/driver/controls.h"

#include <commctrl.h>

#include <array>
#include <stdexcept>

#include "standins/player/host/window.h"

namespace velmora::standin {
namespace {

using TextBuffer = std::array<char, 2048>;

void setRowState(HWND list, int row, UINT state) {
  // The mask names the bits that may change and `state` gives their new values, so a state of 0
  // clears both selection and focus.
  LVITEMA item{.state = state, .stateMask = LVIS_SELECTED | LVIS_FOCUSED};
  SendMessageA(list, LVM_SETITEMSTATE, row, numberFrom(&item));
}

}  // namespace

std::vector<HWND> topWindows(const char* className) {
  std::vector<HWND> found;
  // Each search starts behind the window found last, which walks down the z-order until null ends
  // it.
  for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, className, nullptr));) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId() && IsWindowVisible(window)) found.push_back(window);
  }
  return found;
}

HWND control(HWND dialog, int id) {
  const HWND found = GetDlgItem(dialog, id);
  if (!found) throw std::runtime_error("There is no control " + std::to_string(id));
  return found;
}

std::string windowText(HWND window) {
  TextBuffer text{};
  GetWindowTextA(window, text.data(), text.size());
  return text.data();
}

void setControlText(HWND dialog, int id, const std::string& text) {
  SetWindowTextA(control(dialog, id), text.c_str());
}

bool isChecked(HWND dialog, int id) {
  return SendMessageA(control(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string chosenText(HWND dialog, int id) {
  const HWND box = control(dialog, id);
  const LRESULT position = SendMessageA(box, CB_GETCURSEL, 0, 0);
  TextBuffer text{};
  if (position != CB_ERR) SendMessageA(box, CB_GETLBTEXT, position, numberFrom(text.data()));
  return text.data();
}

void choose(HWND dialog, int id, const std::string& text) {
  const HWND box = control(dialog, id);
  const LRESULT position = SendMessageA(box, CB_FINDSTRINGEXACT, -1, numberFrom(text.c_str()));
  if (position == CB_ERR) throw std::runtime_error("There is no choice \"" + text + '"');
  SendMessageA(box, CB_SETCURSEL, position, 0);
  // CB_SETCURSEL does not notify the parent, so the dialog is told here, as it would be after a
  // user's choice.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), numberFrom(box));
}

std::vector<std::string> listColumn(HWND list, int column) {
  std::vector<std::string> cells(ListView_GetItemCount(list));
  for (std::size_t row = 0; row < cells.size(); ++row) {
    TextBuffer text{};
    LVITEMA cell{.iSubItem = column, .pszText = text.data(), .cchTextMax = text.size()};
    SendMessageA(list, LVM_GETITEMTEXTA, row, numberFrom(&cell));
    cells[row] = text.data();
  }
  return cells;
}

std::vector<int> selectedRows(HWND list) {
  std::vector<int> rows;
  // The search begins after the given row, so -1 lets row 0 be found and the rows come out
  // ascending.
  for (int row = -1; (row = ListView_GetNextItem(list, row, LVNI_SELECTED)) >= 0;) {
    rows.push_back(row);
  }
  return rows;
}

void selectRows(HWND list, const std::vector<int>& rows) {
  // Row -1 stands for all rows: the old selection goes first, and an empty `rows` leaves nothing
  // selected.
  setRowState(list, -1, 0);
  for (const int row : rows) setRowState(list, row, LVIS_SELECTED | LVIS_FOCUSED);
}

}  // namespace velmora::standin
