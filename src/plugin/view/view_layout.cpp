/*
 * Works out the place of each control from the size of the window and the height of a button.
 * layoutView() first settles which controls are visible, then stacks them from the top, with one
 * helper for each row. Nothing is remembered between calls: where a control's old place or width
 * matters, it is read back from its window.
 */
#include "plugin/view/view_layout.h"

#include <windowsx.h>

#include <algorithm>
#include <array>

#include "plugin/browser/browser.h"
#include "plugin/resources/resource_ids.h"

namespace velmora {
namespace {

// In pixels.
constexpr int kIdeasPaneHeight = 110;
constexpr int kRowGap = 2;
constexpr int kTextInset = 2;  // of a label, below the top of the buttons beside it
constexpr int kRightMargin = 5;

constexpr std::array kColumnPercents{40, 40, 20};

// The left and top of a client area are zero, so right and bottom are its size. If the call fails,
// the size stays zero.
SIZE clientSize(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  return {area.right, area.bottom};
}

void setShown(HWND control, bool shown) { ShowWindow(control, shown ? SW_SHOWNA : SW_HIDE); }

void moveTo(HWND control, int x, int y) {
  // SWP_NOCOPYBITS drops the old pixels, so that the control paints itself whole at its new place.
  SetWindowPos(control, nullptr, x, y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

// Changes only the vertical place. GetWindowRect() answers in screen coordinates but
// SetWindowPos() wants those of the parent, hence the mapping.
void moveToLine(HWND control, int y) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowRect(HWND_DESKTOP, GetParent(control), &place);
  moveTo(control, place.left, y);
}

// The browser paints over its neighbours as it settles, so they are painted again after it.
void placePane(const Dialog& view, int y, int width, int height, bool hasRows) {
  const HWND pane = view.control(IDC_VIEW_PANE);
  // In a window lower than the processing row the height would come out negative.
  MoveWindow(pane, 0, y, width, std::max(height, 0), TRUE);
  fitBrowserChildren(pane);
  if (hasRows) {
    for (const int id :
         {IDC_VIEW_SHUFFLE, IDC_VIEW_PLAY, IDC_VIEW_ENQUEUE, IDC_VIEW_IDEAS, IDC_VIEW_SUMMARY}) {
      InvalidateRect(view.control(id), nullptr, TRUE);
    }
  }
  for (const int id : {IDC_VIEW_PROCESSING, IDC_VIEW_STATUS}) {
    InvalidateRect(view.control(id), nullptr, TRUE);
  }
}

int windowWidth(HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  return place.right - place.left;
}

// The widths the user gave the columns last until the list itself changes width. The columns then
// share the room beside the scroll bar, so that no bar for sideways scrolling appears.
void placeList(const Dialog& view, const ListViewWrapper& list, int width, int height) {
  const HWND control = view.control(IDC_VIEW_LIST);
  // Compares outer widths, which is what MoveWindow() sets. The client width would also change
  // whenever the scroll bar comes or goes.
  const bool widthChanged = windowWidth(control) != width;
  MoveWindow(control, 0, 0, width, height, TRUE);
  if (widthChanged) spreadColumns(view, list);
}

void placeListButtons(const Dialog& view, int y, int width) {
  for (const int id : {IDC_VIEW_PLAY, IDC_VIEW_ENQUEUE, IDC_VIEW_SHUFFLE}) {
    moveToLine(view.control(id), y);
  }
  moveToLine(view.control(IDC_VIEW_SUMMARY), y + kTextInset);
  const HWND ideas = view.control(IDC_VIEW_IDEAS);
  // Measured from the right edge: a button 80 wide in a view of 400 goes to 315.
  moveTo(ideas, width - clientSize(ideas).cx - kRightMargin, y);
}

void placeProcessingRow(const Dialog& view, int y) {
  moveToLine(view.control(IDC_VIEW_PROCESSING), y);
  moveToLine(view.control(IDC_VIEW_STATUS), y + kTextInset);
}

}  // namespace

void spreadColumns(const Dialog& view, const ListViewWrapper& list) {
  const int width = clientSize(view.control(IDC_VIEW_LIST)).cx;
  for (int column = 0; column < std::ssize(kColumnPercents); ++column) {
    // The division rounds down, so the columns never exceed the room: 333 gives 133, 133 and 66,
    // together 332.
    list.setColumnWidth(column, width * kColumnPercents[column] / 100);
  }
}

void layoutView(const Dialog& view, const ListViewWrapper& list, bool hasRows, bool showPane) {
  for (const int id : {IDC_VIEW_LIST, IDC_VIEW_PLAY, IDC_VIEW_ENQUEUE, IDC_VIEW_SHUFFLE,
                       IDC_VIEW_SUMMARY, IDC_VIEW_IDEAS}) {
    setShown(view.control(id), hasRows);
  }
  // Without rows the pane shows even if the user has hidden the Ideas, because it then holds the
  // help page.
  setShown(view.control(IDC_VIEW_PANE), showPane || !hasRows);

  const auto [width, height] = clientSize(view.window());
  const int buttonHeight = clientSize(view.control(IDC_VIEW_PROCESSING)).cy;
  const int rowHeight = buttonHeight + 2 * kRowGap;
  if (!hasRows) {
    placePane(view, 0, width, height - rowHeight, hasRows);
    placeProcessingRow(view, height - rowHeight + kRowGap);
    return;
  }

  const int paneHeight = showPane ? kIdeasPaneHeight : 0;
  // With a height of 400, buttons of 20 and the pane shown, the list gets 400 - 110 - 22 - 24 =
  // 244. Its buttons go to 246, the processing row to 268 and the pane to 290.
  const int listHeight =
      std::max<int>(height - paneHeight - (buttonHeight + kRowGap) - rowHeight, 0);
  view.setText(IDC_VIEW_IDEAS, showPane ? L"Hide Ideas" : L"Show Ideas");
  placeList(view, list, width, listHeight);
  placeListButtons(view, listHeight + kRowGap, width);
  placeProcessingRow(view, listHeight + rowHeight);
  if (showPane) placePane(view, height - paneHeight, width, paneHeight, hasRows);
}

}  // namespace velmora
