#pragma once

#include <windows.h>

#include <commctrl.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "plugin/host/host_requests.h"
#include "standins/player/host/database_view.h"
#include "standins/player/host/plugin_module.h"
#include "standins/player/host/track.h"
#include "standins/player/host/window.h"

namespace velmora::standin {

// The media library: a tree, the view of its selected item, the database and "Send to".
class LibraryWindow {
 public:
  using PlayHandler = std::function<void(const PlayRequest&)>;

  static constexpr std::intptr_t kDatabaseItem = 1;
  static constexpr std::intptr_t kPluginItem = 1000;

  LibraryWindow(HWND parent, const PluginModule& plugin, PlayHandler onPlay);

  HWND handle() const { return window_.handle(); }
  // Null while another item is selected.
  HWND pluginView() const { return pluginView_; }
  int skinnedLists() const { return skinnedLists_; }

  void setDatabase(std::vector<Track> tracks);
  // Destroys the plug-in's view; its own item gets a new one.
  void select(std::intptr_t item);
  void rightClickPluginItem() const;
  // Builds the "Send to" menu for these items and chooses the plug-in's entry. Throws without one.
  void sendToPlugin(ItemType type, const void* items);

 private:
  struct MenuEntry {
    std::string text;
    std::intptr_t userValue;
  };

  std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void handleTreeNotice(const NMHDR& notice);
  LRESULT answer(LibraryRequest request, WPARAM argument);
  HTREEITEM addTreeItem(const char* title, std::intptr_t id) const;
  std::vector<MenuEntry> buildSendToMenu(ItemType type) const;
  void offerSendTo(std::vector<Track> tracks);
  void layOut() const;

  const PluginModule& plugin_;
  PlayHandler onPlay_;
  // The newest is last. A plug-in never says when it is done with a query's result, so all stay.
  std::deque<HostRecords> databases_;
  Window window_;
  HWND tree_;
  DatabaseView databaseView_;
  HTREEITEM databaseNode_;
  HTREEITEM pluginNode_ = nullptr;
  std::intptr_t selected_ = kDatabaseItem;
  HWND pluginView_ = nullptr;
  int skinnedLists_ = 0;
};

}  // namespace velmora::standin
