#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace velmora {

// A dialog window that can be opened again and again, and its controls. While it is closed, every
// operation on a control does nothing.
class Dialog {
 public:
  // Receives the messages from WM_INITDIALOG to WM_DESTROY. It may throw.
  using Procedure = std::function<INT_PTR(UINT message, WPARAM wParam, LPARAM lParam)>;

  explicit Dialog(Procedure procedure) : procedure_(std::move(procedure)) {}
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;
  ~Dialog() { close(); }

  // Each of the three ways to open closes the window that was open before.
  HWND openChild(HINSTANCE module, int resource, HWND parent);
  // True when accept() ended it, rather than close() or the host's exit. A modal loop: see
  // modal_loop.h.
  bool runModal(HINSTANCE module, int resource, HWND owner);
  // Takes over a dialog that somebody else is creating, at its WM_INITDIALOG.
  INT_PTR adopt(HWND window);
  void accept() { end(IDOK); }
  void close() { end(IDCANCEL); }

  bool isOpen() const { return window_ != nullptr; }
  HWND window() const { return window_; }
  HWND control(int id) const { return window_ ? GetDlgItem(window_, id) : nullptr; }

  std::wstring text(int id) const;
  // Leaves a control that shows the text already alone, so that it does not flicker.
  void setText(int id, const std::wstring& text) const;
  void setText(int id, const std::string& text) const;
  bool isChecked(int id) const { return send(id, BM_GETCHECK) == BST_CHECKED; }
  void setChecked(int id, bool checked) const { send(id, BM_SETCHECK, checked); }
  void setEnabled(std::initializer_list<int> ids, bool enabled) const;
  LRESULT send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

 private:
  static INT_PTR CALLBACK route(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void end(int result);
  void detach();

  Procedure procedure_;
  HWND window_ = nullptr;
  bool modal_ = false;
};

}  // namespace velmora
