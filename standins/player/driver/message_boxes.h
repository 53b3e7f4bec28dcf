#pragma once

#include <windows.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace velmora::standin {

struct Message {
  std::string title;
  std::string text;
  bool stopIcon = false;
};

// The system makes message boxes, so they belong to no module of ours.
bool isMessageBox(HWND dialog);

// Reads and closes every message box that this process opens, whichever thread it comes from.
class MessageBoxWatcher {
 public:
  MessageBoxWatcher();
  ~MessageBoxWatcher() { stop(); }

  std::optional<Message> takeOldest();
  // Leaves the boxes to a person from now on.
  void stop();

 private:
  void dismiss(HWND box);

  std::mutex mutex_;
  std::deque<Message> messages_;
  std::atomic<bool> stopped_ = false;
  std::thread thread_;
};

}  // namespace velmora::standin
