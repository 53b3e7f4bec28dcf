#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>
#include <vector>

namespace velmora {

// A list control in report view, drawn in the font of the host's skin.
class ListViewWrapper {
 public:
  explicit ListViewWrapper(HWND libraryWindow) : libraryWindow_(libraryWindow) {}

  // Takes over a control that has no columns yet; null lets go of the control.
  void attach(HWND list);

  void addColumn(const char* text, int width);
  // 0 for a column that is not there.
  int getColumnWidth(int column) const;
  void setColumnWidth(int column, int width) const;

  // For a control that stores its rows. insertItem() answers the new row's index.
  int insertItem(int index, const char* text, LPARAM data) const;
  void setItemText(int index, int subItem, const char* text) const;
  void setItemData(int index, LPARAM data) const;
  LPARAM getItemData(int index) const;

  // For a virtual control: forgets the rows and their selection, and draws `count` new ones.
  void resetRows(int count) const;

  std::vector<int> selectedRows() const;
  void selectAll(bool selected) const;

  void setColours(COLORREF text, COLORREF background) const;
  void setAllowFonts(bool allow) { allowFonts_ = allow; }
  // Takes the skin's font anew.
  void updateFont();

 private:
  struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
  };

  LRESULT send(UINT message, int index, LPARAM argument = 0) const;
  LRESULT send(UINT message, int index, void* record) const;

  HWND list_ = nullptr;
  std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter> font_;
  int columnCount_ = 0;
  bool allowFonts_ = true;
  HWND libraryWindow_;
};

}  // namespace velmora
