/*
 * Ties an object to a Win32 dialog for as long as the window is its own. Each way of opening hands
 * the object's address to WM_INITDIALOG, where route() stores it in the window's DWLP_USER slot to
 * find it again at later messages. detach() clears that slot and window_ together, after which
 * neither side reaches the other.
 */
#include "plugin/windows/dialog.h"

#include "core/text/encoding.h"
#include "plugin/windows/door.h"
#include "plugin/windows/modal_loop.h"

namespace velmora {

HWND Dialog::openChild(HINSTANCE module, int resource, HWND parent) {
  close();
  return CreateDialogParamA(module, MAKEINTRESOURCEA(resource), parent, route,
                            reinterpret_cast<LPARAM>(this));
}

bool Dialog::runModal(HINSTANCE module, int resource, HWND owner) {
  close();
  modal_ = true;
  const auto result = runModalLoop([&] {
    return DialogBoxParamA(module, MAKEINTRESOURCEA(resource), owner, route,
                           reinterpret_cast<LPARAM>(this));
  });
  // A dialog that could not be created gives 0 or -1, which counts as not accepted.
  return result == IDOK;
}

INT_PTR Dialog::adopt(HWND window) {
  close();
  SetWindowLongPtrW(window, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(route));
  // Windows calls route() only from the next message on, so the WM_INITDIALOG under way is passed
  // to it by hand.
  return route(window, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(this));
}

void Dialog::end(int result) {
  if (!window_) return;
  if (modal_) {
    // The window lives until its loop ends, which may be after this object has.
    EndDialog(window_, result);
    detach();
  } else {
    // Sends WM_DESTROY before it returns, and route() detaches on that.
    DestroyWindow(window_);
  }
}

void Dialog::detach() {
  SetWindowLongPtrW(window_, DWLP_USER, 0);
  window_ = nullptr;
}

INT_PTR CALLBACK Dialog::route(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
  auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
  // Some messages, such as WM_SETFONT, come before WM_INITDIALOG, and a modal window may receive
  // more after detach().
  if (!dialog) return FALSE;

  if (message == WM_INITDIALOG) dialog->window_ = window;
  const INT_PTR answer =
      atDoor(L"dialogProc", [&] { return dialog->procedure_(message, wParam, lParam); });
  if (message == WM_DESTROY) dialog->detach();
  return answer;
}

std::wstring Dialog::text(int id) const {
  // One place more for the null that WM_GETTEXT writes. Its answer leaves that out: "Play" needs 5
  // places and ends as 4.
  std::wstring text(static_cast<std::size_t>(send(id, WM_GETTEXTLENGTH)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      send(id, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

void Dialog::setText(int id, const std::wstring& text) const {
  if (this->text(id) != text) send(id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Dialog::setText(int id, const std::string& text) const { setText(id, multiByteToWide(text)); }

void Dialog::setEnabled(std::initializer_list<int> ids, bool enabled) const {
  for (const int id : ids) EnableWindow(control(id), enabled);
}

LRESULT Dialog::send(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return window_ ? SendDlgItemMessageW(window_, id, message, wParam, lParam) : 0;
}

}  // namespace velmora
