/*
 * Wraps a window so that its messages go to a handler function. The window's user data holds the
 * pointer to the object, which procedure reads for each message; what the handler leaves
 * unanswered goes to the default procedure. The pointer is set after creation and cleared before
 * destruction.
 */
#include "standins/player/host/window.h"

#include <stdexcept>
#include <utility>

namespace velmora::standin {

Window::Window(const char* title, DWORD style, SIZE clientSize, HWND parent, Handler handler)
    : handler_(std::move(handler)) {
  const WNDCLASSA windowClass{.lpfnWndProc = procedure,
                              .hInstance = GetModuleHandleA(nullptr),
                              .hCursor = LoadCursor(nullptr, IDC_ARROW),
                              .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                              .lpszClassName = "StandInPlayer"};
  // From the second window on this call fails because the class exists, and the first registration
  // serves them all.
  RegisterClassA(&windowClass);

  // The size asked for is that of the client area, so the frame is added around it.
  RECT frame{0, 0, clientSize.cx, clientSize.cy};
  AdjustWindowRect(&frame, style, FALSE);
  const int origin = style & WS_CHILD ? 0 : 40;
  handle_ = CreateWindowA(windowClass.lpszClassName, title, style | WS_CLIPCHILDREN, origin, origin,
                          frame.right - frame.left, frame.bottom - frame.top, parent, nullptr,
                          windowClass.hInstance, nullptr);
  if (!handle_) throw std::runtime_error("The player cannot open a window: is there a display?");
  // Messages sent during creation get default handling, as the handler may rely on members of its
  // owner that are not built yet.
  SetWindowLongPtrA(handle_, GWLP_USERDATA, numberFrom(this));
}

Window::~Window() {
  // DestroyWindow sends messages too, and by now the owner's later members are gone.
  SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

SIZE Window::clientSize() const {
  RECT area{};
  GetClientRect(handle_, &area);
  return {area.right, area.bottom};
}

HWND Window::addControl(const char* className, DWORD style, const char* text, int id) const {
  // The control starts with no size and waits for its owner's layout. For a child window the menu
  // argument carries the control's id.
  const HWND control =
      CreateWindowA(className, text, style | WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, handle_,
                    pointerFrom<HMENU__>(std::intptr_t{id}), GetModuleHandleA(nullptr), nullptr);
  SendMessageA(control, WM_SETFONT, numberFrom(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  return control;
}

LRESULT CALLBACK Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const auto* self = pointerFrom<Window>(GetWindowLongPtrA(window, GWLP_USERDATA))) {
    if (const auto answer = self->handler_(message, wParam, lParam)) return *answer;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace velmora::standin
