#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>

namespace velmora {

// The way from any thread to the host's window thread, on which this is made and destroyed.
// Tasks that have not run by then are dropped.
class WindowThread {
 public:
  using Task = std::function<void()>;

  WindowThread();
  WindowThread(const WindowThread&) = delete;
  WindowThread& operator=(const WindowThread&) = delete;
  ~WindowThread() { DestroyWindow(window_); }

  // Never waits. Tasks without a delay run in the order of their posting. A task may throw.
  void post(Task task, std::chrono::milliseconds delay = {});

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void run(UINT_PTR taskId);

  HWND window_;
  std::mutex mutex_;
  std::map<UINT_PTR, Task> tasks_;
  UINT_PTR lastTaskId_ = 0;
};

}  // namespace velmora
