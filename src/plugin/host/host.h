#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>

#include "plugin/host/host_requests.h"

namespace velmora {

inline constexpr char kProductName[] = "Velmora Mix";
inline constexpr char kPluginDescription[] = "Velmora Mix v1.1";

// What the host's skin offers to a view. Either may be null.
struct Skin {
  SkinColourFunction colourFunction = nullptr;
  SkinDialogHook dialogHook = nullptr;
};

// The player and its media library, as the front end talks to them. For the window thread only:
// each request waits for that thread, which at quit waits for all others.
class Host {
 public:
  explicit Host(const PluginHeader& header);

  HINSTANCE moduleInstance() const { return moduleInstance_; }
  HWND libraryWindow() const { return libraryWindow_; }
  const std::string& playerIniPath() const { return playerIniPath_; }
  // Whether the user wants a double click to enqueue rather than play.
  bool enqueuesByDefault() const;

  // The plug-in's item in the library's tree.
  void addTreeItem();
  std::intptr_t treeItemId() const { return treeItemId_; }
  bool isTreeItemSelected() const;
  // Makes the host open the view.
  void selectTreeItem() const;

  void addSendToEntry(std::intptr_t menuContext, std::intptr_t userValue) const;
  void addPrefsPage(PrefsPageRecord& page);
  void openPrefsPage() const;

  // Every record of the database, in the host's own memory; nothing when the host refuses.
  std::optional<std::span<const ItemRecord>> queryAllRecords() const;

  void sendToPlayer(std::span<const ItemRecord> records, PlayMode mode) const;
  void playFrom(int playlistPosition) const;

  Skin skin() const;
  LRESULT skinList(HWND list) const;
  void unskinList(LRESULT skinHandle) const;

  // A message box over the library window. A modal loop: see modal_loop.h.
  void showMessage(const std::string& text) const;

 private:
  HWND playerWindow_;
  HWND libraryWindow_;
  HINSTANCE moduleInstance_;
  std::string playerIniPath_;
  std::intptr_t treeItemId_ = 0;
  PrefsPageRecord* prefsPage_ = nullptr;
};

// The skin's font for lists, which the caller owns; null when the skin has none.
HFONT createSkinFont(HWND libraryWindow);

// The media library's own settings file, which lies below the folder of the player's.
std::string mediaLibraryIniPath(const std::string& playerIniPath);

}  // namespace velmora
