#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace velmora::standin {

// A window of the player's own, destroyed with this object.
class Window {
 public:
  // Answers nothing for a message that it leaves to the system.
  using Handler = std::function<std::optional<LRESULT>(UINT message, WPARAM, LPARAM)>;

  // The handler hears nothing of the window's creation or destruction.
  Window(const char* title, DWORD style, SIZE clientSize, HWND parent, Handler handler);
  Window(const Window&) = delete;
  ~Window();

  HWND handle() const { return handle_; }
  SIZE clientSize() const;

  // A visible child of one of the system's classes.
  HWND addControl(const char* className, DWORD style, const char* text = "", int id = 0) const;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  Handler handler_;
  HWND handle_;
};

// The pointer that a message carries as a number.
template <class T, class Number>
T* pointerFrom(Number number) {
  return reinterpret_cast<T*>(number);
}

template <class T>
std::intptr_t numberFrom(T* pointer) {
  return reinterpret_cast<std::intptr_t>(pointer);
}

}  // namespace velmora::standin
