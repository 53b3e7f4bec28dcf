/*
 * Runs the host on a window thread and works it from the caller's thread by posting tasks to a
 * message-only window. Modal dialogs and menus dispatch messages too, so a new task can run while
 * an earlier one is still inside a dialog. An action is awaited until it ends or a new dialog
 * appears; in the second case its future moves to modalActions_, where waitUntilIdle collects it.
 * Exceptions thrown by a task travel through its future to whoever waits for it.
 */
#include "standins/player/driver/player.h"

#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

namespace velmora::standin {
namespace {

constexpr UINT kRunTaskMessage = WM_APP;
using HostTask = std::packaged_task<void(Host&)>;

std::vector<HWND> pluginDialogs() {
  std::vector<HWND> dialogs = topWindows(kDialogClass);
  std::erase_if(dialogs, isMessageBox);
  return dialogs;
}

// With dialog A known, A and B open gives true, while A alone or no dialog gives false. Message
// boxes do not count, since the watcher closes them.
std::function<bool()> anotherDialogThan(std::vector<HWND> known) {
  return [known = std::move(known)] {
    return std::ranges::any_of(pluginDialogs(), [&](HWND dialog) {
      return std::ranges::find(known, dialog) == known.end();
    });
  };
}

// Keyboard state belongs to a thread, so this must run on the window thread. The message is sent,
// not posted, so that its handler runs while the key still counts as held.
void sendWithModifier(int modifier, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  std::array<BYTE, 256> keys{};
  // The high bit marks a key as down. A modifier of 0 sets an entry that is no key, so nothing is
  // held.
  keys.at(modifier) = 0x80;
  SetKeyboardState(keys.data());
  SendMessageA(window, message, wParam, lParam);
  keys = {};
  SetKeyboardState(keys.data());
}

// Sends the parent the notice the list itself would send. The item is the first selected row, or
// -1 when there is none.
void notifyParent(HWND list, int code, int modifier = 0) {
  NMITEMACTIVATE notice{
      .hdr = {list, static_cast<UINT_PTR>(GetDlgCtrlID(list)), static_cast<UINT>(code)},
      .iItem = ListView_GetNextItem(list, -1, LVNI_SELECTED)};
  sendWithModifier(modifier, GetParent(list), WM_NOTIFY, notice.hdr.idFrom, numberFrom(&notice));
}

}  // namespace

Player::Player(HostOptions options) {
  std::promise<void> started;
  std::future<void> start = started.get_future();
  windowThread_ =
      std::thread(&Player::runWindowThread, this, std::move(options), std::move(started));
  try {
    // Returns once taskWindow_ is set, so later posts have a target. If the host could not be
    // built, its exception comes out here.
    start.get();
  } catch (...) {
    // Destroying a thread that can still be joined would end the process, so it is joined before
    // the exception goes on.
    windowThread_.join();
    throw;
  }
}

void Player::runWindowThread(HostOptions options, std::promise<void> started) {
  OleInitialize(nullptr);
  InitCommonControls();
  try {
    // The host and the task window live inside the try block, so both are gone before
    // OleUninitialize. The window is destroyed first, since its handler refers to the host.
    Host host(std::move(options));
    // The handler takes back the task that post() released and frees it after the run. A packaged
    // task keeps its exception in the future, so none passes through the window procedure.
    const Window tasks("", 0, {}, HWND_MESSAGE,
                       [&host](UINT message, WPARAM, LPARAM task) -> std::optional<LRESULT> {
                         if (message != kRunTaskMessage) return std::nullopt;
                         (*std::unique_ptr<HostTask>(pointerFrom<HostTask>(task)))(host);
                         return 0;
                       });
    taskWindow_ = tasks.handle();
    started.set_value();
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  } catch (...) {
    started.set_exception(std::current_exception());
  }
  OleUninitialize();
}

std::future<void> Player::post(std::function<void(Host&)> task) {
  auto posted = std::make_unique<HostTask>(std::move(task));
  // The future is taken before posting, because the window thread may run and free the task at
  // once.
  std::future<void> done = posted->get_future();
  // A task that cannot be delivered breaks its promise.
  if (PostMessageA(taskWindow_, kRunTaskMessage, 0, numberFrom(posted.get()))) {
    // From here the window thread owns the task.
    static_cast<void>(posted.release());
  }
  return done;
}

// Waits in steps of 10 ms, up to 120 s. Without `goOnAnyway` only the end of the task counts, and
// get() then rethrows what the task threw.
void Player::await(std::future<void> done, const std::function<bool()>& goOnAnyway) {
  const auto isDone = [&] { return done.wait_for(kPollInterval) == std::future_status::ready; };
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!isDone()) {
    // Asked only while the task is unfinished, so an action that has already ended is not set
    // aside.
    if (goOnAnyway && goOnAnyway()) return modalActions_.push_back(std::move(done));
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The player hangs");
  }
  done.get();
}

void Player::act(std::function<void(Host&)> action) {
  // The open dialogs are noted before the action is posted; otherwise one that opened quickly
  // would pass for an old one.
  const auto dialogOpened = anotherDialogThan(pluginDialogs());
  await(post(std::move(action)), dialogOpened);
}

void Player::waitUntilIdle() {
  // The list is emptied first, so a throw does not leave spent futures for the next call. Each
  // action gets the full patience of its own.
  for (std::future<void>& action : std::exchange(modalActions_, {})) await(std::move(action));
}

void Player::quit() {
  // Makes a second call harmless, such as the destructor's after quit() or waitUntilClosed().
  if (!windowThread_.joinable()) return;
  // The quit message also ends a modal dialog's loop, which passes it on to the loop outside.
  post([](Host&) { PostQuitMessage(0); });
  windowThread_.join();
}

void Player::waitUntilClosed() {
  messageBoxes_.stop();
  windowThread_.join();
}

void Player::sendRecords(std::vector<Track> tracks) {
  act([tracks = std::move(tracks)](Host& host) {
    // Built inside the task, so the records live until the send has returned.
    HostRecords records(tracks);
    host.library().sendToPlugin(ItemType::records, &records.list());
  });
}

void Player::sendFileNames(const std::vector<std::string>& files) {
  std::string names;
  // Each name ends in a null and c_str() adds one more, which closes the list: files a and b give
  // a, null, b, null, null.
  for (const std::string& file : files) names += file + '\0';
  act([names](Host& host) { host.library().sendToPlugin(ItemType::fileNames, names.c_str()); });
}

void Player::requestMix(std::vector<Track> tracks, int seedKind) {
  act([tracks = std::move(tracks), seedKind](Host& host) {
    HostRecords records(tracks);
    host.plugin().send(PluginMessage::makeMix, numberFrom(&records.list()), seedKind);
  });
}

void Player::click(HWND dialog, int id) {
  act([dialog, id](Host&) {
    const HWND button = control(dialog, id);
    // Checked on the window thread just before the click, and the exception reaches the caller
    // through the future.
    if (!IsWindowVisible(button) || !IsWindowEnabled(button)) {
      throw std::runtime_error("Button " + std::to_string(id) + " cannot be clicked");
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), numberFrom(button));
  });
}

void Player::pressKey(HWND window, int key, int modifier) {
  act([=](Host&) { sendWithModifier(modifier, window, WM_KEYDOWN, key, 0); });
}

void Player::doubleClickList(HWND list, int modifier) {
  act([=](Host&) { notifyParent(list, NM_DBLCLK, modifier); });
}

MenuTexts Player::pickFromListMenu(HWND list, const MenuTexts& path) {
  return pickFromMenu([list](Host&) { notifyParent(list, NM_RCLICK); }, path);
}

MenuTexts Player::pickFromTreeMenu(const MenuTexts& path) {
  return pickFromMenu([](Host& host) { host.library().rightClickPluginItem(); }, path);
}

MenuTexts Player::pickFromMenu(std::function<void(Host&)> open, const MenuTexts& path) {
  const auto dialogOpened = anotherDialogThan(pluginDialogs());
  std::future<void> done = post(std::move(open));
  // The opening task stays inside the menu's loop until the menu closes, so the menu has to be
  // worked before that task is awaited.
  MenuTexts offered = pickFromPopupMenu(path);
  await(std::move(done), dialogOpened);
  return offered;
}

HWND Player::mainWindow() {
  return call([](Host& host) { return host.handle(); });
}

HWND Player::view() {
  return call([](Host& host) { return host.library().pluginView(); });
}

HWND Player::openView() {
  if (!view()) call([](Host& host) { host.library().select(LibraryWindow::kPluginItem); });
  // Asked again, because the view's handle may exist only after the selection.
  return view();
}

void Player::closeView() {
  call([](Host& host) { host.library().select(LibraryWindow::kDatabaseItem); });
}

HWND Player::openPreferences() {
  return call([](Host& host) {
    host.plugin().send(PluginMessage::configure);
    return host.preferences().page();
  });
}

void Player::closePreferences() {
  call([](Host& host) { host.preferences().close(); });
}

HWND Player::dialogWith(int id) const {
  for (const HWND dialog : pluginDialogs()) {
    if (GetDlgItem(dialog, id)) return dialog;
  }
  return nullptr;
}

HWND Player::waitForDialogWith(int id) const {
  return waitUntil("a dialog with control " + std::to_string(id), [&] { return dialogWith(id); });
}

Message Player::waitForMessage() {
  return *waitUntil("a message box", [this] { return messageBoxes_.takeOldest(); });
}

std::vector<Message> Player::takeMessages() {
  std::vector<Message> messages;
  while (auto message = messageBoxes_.takeOldest()) messages.push_back(std::move(*message));
  return messages;
}

void Player::setDatabase(std::vector<Track> tracks) {
  call([tracks = std::move(tracks)](Host& host) { host.library().setDatabase(tracks); });
}

std::string Player::songStatus(const std::string& file) {
  return call([file](Host& host) {
    const auto text = host.plugin().send(PluginMessage::songStatus, numberFrom(file.c_str()));
    // Copied into a string on the window thread, so the caller does not depend on the plug-in's
    // buffer.
    return std::string(textOf(pointerFrom<const char>(text)));
  });
}

Playlist Player::playlist() {
  return call([](Host& host) { return host.playlist(); });
}

}  // namespace velmora::standin
