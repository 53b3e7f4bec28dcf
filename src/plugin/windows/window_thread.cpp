/*
 * Carries tasks to the window thread through a message-only window. post() stores a task under a
 * new id and posts that id, and windowProc() has run() take the task out and call it, after a
 * timer if there is a delay.
 */
#include "plugin/windows/window_thread.h"

#include <stdexcept>

#include "plugin/windows/door.h"

namespace velmora {
namespace {

constexpr UINT kTaskPosted = WM_APP;  // wParam: the task's id, lParam: its delay in milliseconds

}  // namespace

// A system class with our procedure leaves no class of ours to unregister.
WindowThread::WindowThread()
    : window_(CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                              nullptr)) {
  if (!window_) throw std::runtime_error("No message window");
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProc));
}

void WindowThread::post(Task task, std::chrono::milliseconds delay) {
  const std::scoped_lock lock(mutex_);
  tasks_.emplace(++lastTaskId_, std::move(task));
  // Posted under the lock, so that messages enter the queue in the order of their ids.
  PostMessageW(window_, kTaskPosted, lastTaskId_, static_cast<LPARAM>(delay.count()));
}

LRESULT CALLBACK WindowThread::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kTaskPosted && message != WM_TIMER) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  if (message == kTaskPosted && lParam > 0) {
    // The task's id is also the timer's, so WM_TIMER brings it back in wParam.
    SetTimer(window, wParam, static_cast<UINT>(lParam), nullptr);
    return 0;
  }
  if (message == WM_TIMER) KillTimer(window, wParam);
  auto* self = reinterpret_cast<WindowThread*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  atDoor(L"postedTask", [&] { self->run(wParam); });
  return 0;
}

void WindowThread::run(UINT_PTR taskId) {
  std::unique_lock lock(mutex_);
  const auto entry = tasks_.extract(taskId);
  lock.unlock();
  // Called without the lock, because a task may itself call post(), which takes the same mutex.
  if (entry) entry.mapped()();
}

}  // namespace velmora
