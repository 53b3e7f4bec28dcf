/*
 * Attaches the wrapper to a real list view and checks columns, rows and item data, with one text
 * read back through the Windows API itself.
 */
#include "plugin/view/list_view_wrapper.h"

#include <commctrl.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

TEST(ListViewWrapper, KeepsColumnsTextsAndData) {
  // Registers the list view's window class, without which the control could not be created.
  InitCommonControls();
  const HWND control = CreateWindowA(WC_LISTVIEWA, "", WS_POPUP | LVS_REPORT, 0, 0, 200, 100,
                                     nullptr, nullptr, nullptr, nullptr);
  ListViewWrapper list(nullptr);
  list.attach(control);
  list.addColumn("Title", 70);
  list.addColumn("Artist", 90);
  EXPECT_EQ(list.getColumnWidth(1), 90);
  // Indexes on either side of the two columns give a width of 0.
  EXPECT_EQ(list.getColumnWidth(-1), 0);
  EXPECT_EQ(list.getColumnWidth(2), 0);

  EXPECT_EQ(list.insertItem(0, "One", 11), 0);
  // A position past the end appends, and the row really used is returned.
  EXPECT_EQ(list.insertItem(5, "Two", 22), 1);
  list.setItemData(0, 33);
  list.setItemText(1, 1, "Band");
  EXPECT_EQ(list.getItemData(0), 33);
  EXPECT_EQ(list.getItemData(1), 22);
  char text[8] = "";
  ListView_GetItemText(control, 1, 1, text, sizeof text);
  EXPECT_STREQ(text, "Band");
  DestroyWindow(control);
}

}  // namespace
}  // namespace velmora
