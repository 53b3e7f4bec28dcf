#pragma once

#include <windows.h>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "standins/player/driver/controls.h"
#include "standins/player/driver/message_boxes.h"
#include "standins/player/driver/popup_menu.h"
#include "standins/player/driver/screenshot.h"
#include "standins/player/driver/waiting.h"
#include "standins/player/host/host.h"

namespace velmora::standin {

// A running player, worked as a user would. The host has a window thread of its own, so that the
// caller can go on while the plug-in sits in a modal dialog. Message boxes are read and closed as
// they come. Whatever cannot be done, or takes beyond all patience, throws. One at a time.
class Player {
 public:
  explicit Player(HostOptions options);
  ~Player() { quit(); }

  // Leaves any modal dialog, has the plug-in quit and unloads it.
  void quit();
  // Hands the player to a person, and returns when they have closed it.
  void waitUntilClosed();

  // Runs `task` on the window thread and returns its result.
  template <class Task>
  auto call(Task task) {
    using Result = std::invoke_result_t<Task, Host&>;
    auto job = std::make_shared<std::packaged_task<Result(Host&)>>(std::move(task));
    auto result = job->get_future();
    await(post([job](Host& host) { (*job)(host); }));
    return result.get();
  }

  // Each action below returns when the plug-in is done with it, or has opened a modal dialog.
  void act(std::function<void(Host&)> action);

  // Returns when every action has run to its end, the ones that opened a modal dialog too.
  void waitUntilIdle();

  void sendRecords(std::vector<Track> tracks);
  void sendFileNames(const std::vector<std::string>& files);
  // The plug-in's own message; kinds are 0 songs, 1 albums, 2 artists.
  void requestMix(std::vector<Track> tracks, int seedKind);

  // Refuses a button that is hidden or disabled.
  void click(HWND dialog, int id);
  // GetKeyState() reports `modifier`, such as VK_CONTROL, as held.
  void pressKey(HWND window, int key, int modifier = 0);
  void doubleClickList(HWND list, int modifier = 0);
  // Right clicks; see pickFromPopupMenu().
  MenuTexts pickFromListMenu(HWND list, const MenuTexts& path);
  MenuTexts pickFromTreeMenu(const MenuTexts& path);

  HWND mainWindow();
  // The plug-in's view, or null while it is closed.
  HWND view();
  HWND openView();
  void closeView();
  // The plug-in's page, opened by its configure message.
  HWND openPreferences();
  void closePreferences();

  // The open pop-up dialog of the plug-in that has this control, or null.
  HWND dialogWith(int id) const;
  HWND waitForDialogWith(int id) const;

  // Each message is handed out once, the oldest first.
  std::vector<Message> takeMessages();
  Message waitForMessage();

  void setDatabase(std::vector<Track> tracks);
  std::string songStatus(const std::string& file);
  Playlist playlist();

 private:
  void runWindowThread(HostOptions options, std::promise<void> started);
  std::future<void> post(std::function<void(Host&)> task);
  void await(std::future<void> done, const std::function<bool()>& goOnAnyway = {});
  MenuTexts pickFromMenu(std::function<void(Host&)> open, const MenuTexts& path);

  MessageBoxWatcher messageBoxes_;
  HWND taskWindow_ = nullptr;
  std::vector<std::future<void>> modalActions_;
  std::thread windowThread_;
};

}  // namespace velmora::standin
