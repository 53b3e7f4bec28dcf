/*
 * Polls for message boxes on a thread of its own, stores what they say in a queue and closes them.
 * The queue is shared with the callers of takeOldest under the mutex, while the stop flag is
 * atomic and needs no lock.
 */
#include "standins/player/driver/message_boxes.h"

#include <utility>

#include "standins/player/driver/controls.h"
#include "standins/player/driver/waiting.h"
#include "standins/player/host/window.h"

namespace velmora::standin {
namespace {

constexpr int kMessageTextId = 0xFFFF;
constexpr char kReadMark[] = "StandInPlayer.read";

bool hasStopIcon(HWND box) {
  const HWND picture = FindWindowExA(box, nullptr, "Static", nullptr);
  // LoadIcon gives the same shared handle for a system icon each time, so comparing handles is
  // enough.
  return SendMessageA(picture, STM_GETICON, 0, 0) == numberFrom(LoadIcon(nullptr, IDI_HAND));
}

}  // namespace

bool isMessageBox(HWND dialog) {
  const LONG_PTR module = GetWindowLongPtrA(dialog, GWLP_HINSTANCE);
  return (module == 0 || module == numberFrom(GetModuleHandleA("user32.dll"))) &&
         GetDlgItem(dialog, kMessageTextId);
}

// The thread can start in the initializer list because it is the last member: the mutex, queue and
// flag it uses exist by then.
MessageBoxWatcher::MessageBoxWatcher()
    : thread_([this] {
        while (!stopped_) {
          for (const HWND dialog : topWindows(kDialogClass)) {
            if (isMessageBox(dialog) && !GetPropA(dialog, kReadMark)) dismiss(dialog);
          }
          std::this_thread::sleep_for(2 * kPollInterval);
        }
      }) {}

std::optional<Message> MessageBoxWatcher::takeOldest() {
  const std::lock_guard lock(mutex_);
  if (messages_.empty()) return std::nullopt;
  Message oldest = std::move(messages_.front());
  messages_.pop_front();
  return oldest;
}

void MessageBoxWatcher::stop() {
  stopped_ = true;
  if (thread_.joinable()) thread_.join();
}

void MessageBoxWatcher::dismiss(HWND box) {
  // WM_CLOSE is only posted, so the box may still be there at the next poll. The mark keeps it
  // from being read twice.
  SetPropA(box, kReadMark, box);
  Message message{windowText(box), windowText(GetDlgItem(box, kMessageTextId)), hasStopIcon(box)};
  {
    // Queued before the box is told to close, so whoever was held up by the box finds the message
    // once it is gone.
    const std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
  }
  PostMessageA(box, WM_CLOSE, 0, 0);
}

}  // namespace velmora::standin
