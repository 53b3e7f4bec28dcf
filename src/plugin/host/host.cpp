/*
 * Wraps the player and its media library, which are driven by window messages. Each ask overload
 * puts the argument in wParam and the request in lParam; the answer is the return value or is
 * written into a record passed by address. SendMessageA returns once the window has handled the
 * message, which is why requests can be built as local variables.
 */
#include "plugin/host/host.h"

#include <string_view>

#include "plugin/windows/message_box.h"

namespace velmora {
namespace {

// An argument is a number, an enumerator, a handle or the address of a record.
template <class Argument>
WPARAM toParameter(Argument argument) {
  // Window handles and record addresses are pointers, which static_cast cannot turn into an
  // integer.
  if constexpr (std::is_pointer_v<Argument>) {
    return reinterpret_cast<WPARAM>(argument);
  } else {
    return static_cast<WPARAM>(argument);
  }
}

template <class Argument = int>
LRESULT ask(HWND library, LibraryRequest request, Argument argument = 0) {
  return SendMessageA(library, kLibraryRequestMessage, toParameter(argument),
                      static_cast<LPARAM>(request));
}

// The enumeration type picks the overload and thereby the message number. Both windows are plain
// HWNDs, so the compiler cannot notice a request sent to the wrong one.
template <class Argument = int>
LRESULT ask(HWND player, PlayerRequest request, Argument argument = 0) {
  return SendMessageA(player, kPlayerRequestMessage, toParameter(argument),
                      static_cast<LPARAM>(request));
}

template <class Service>
Service askSkinFor(HWND library, SkinService service) {
  return reinterpret_cast<Service>(ask(library, LibraryRequest::skinService, service));
}

}  // namespace

// The request for the ini path already uses playerWindow_, so that member must stay declared
// before playerIniPath_.
Host::Host(const PluginHeader& header)
    : playerWindow_(header.playerWindow),
      libraryWindow_(header.libraryWindow),
      moduleInstance_(header.moduleInstance),
      playerIniPath_(
          textOf(reinterpret_cast<const char*>(ask(playerWindow_, PlayerRequest::iniPath)))) {}

bool Host::enqueuesByDefault() const {
  // A missing file or key yields the default 0, which means play rather than enqueue.
  return GetPrivateProfileIntA("gen_ml_config", "enqueuedef", 0,
                               mediaLibraryIniPath(playerIniPath_).c_str()) != 0;
}

void Host::addTreeItem() {
  TreeItemRecord item{.parentId = 0, .title = kProductName, .hasChildren = 0, .id = 0};
  ask(libraryWindow_, LibraryRequest::addTreeItem, &item);
  // The host writes the new item's id into the record during the request; until then treeItemId_
  // is 0.
  treeItemId_ = item.id;
}

bool Host::isTreeItemSelected() const {
  return ask(libraryWindow_, LibraryRequest::selectedTreeItem) == treeItemId_;
}

void Host::selectTreeItem() const {
  ask(libraryWindow_, LibraryRequest::selectTreeItem, treeItemId_);
}

void Host::addSendToEntry(std::intptr_t menuContext, std::intptr_t userValue) const {
  SendToEntry entry{kProductName, menuContext, userValue};
  ask(libraryWindow_, LibraryRequest::addSendToEntry, &entry);
}

void Host::addPrefsPage(PrefsPageRecord& page) {
  // Kept because openPrefsPage names the page by this same address, so the record must outlive its
  // use there.
  prefsPage_ = &page;
  ask(playerWindow_, PlayerRequest::addPrefsPage, prefsPage_);
}

void Host::openPrefsPage() const { ask(playerWindow_, PlayerRequest::openPrefsPage, prefsPage_); }

std::optional<std::span<const ItemRecord>> Host::queryAllRecords() const {
  DatabaseQuery query{};
  // A refusal gives no value, which callers can tell apart from the empty span of an empty
  // database.
  if (ask(libraryWindow_, LibraryRequest::queryDatabase, &query) != kQuerySucceeded) return {};
  return recordsOf(&query.results);
}

void Host::sendToPlayer(std::span<const ItemRecord> records, PlayMode mode) const {
  const auto count = static_cast<std::int32_t>(records.size());
  // The cast is there because the list's pointer type is not const. The count fills both number
  // fields, as the array has no spare room.
  const ItemRecordList list{const_cast<ItemRecord*>(records.data()), count, count};
  PlayRequest request{ItemType::records, &list, mode};
  ask(libraryWindow_, LibraryRequest::sendToPlayer, &request);
}

// The position is set first, and stop precedes play so that playback starts afresh from there.
void Host::playFrom(int playlistPosition) const {
  ask(playerWindow_, PlayerRequest::setPlaylistPosition, playlistPosition);
  for (const PlayerCommand command : {PlayerCommand::stop, PlayerCommand::play}) {
    SendMessageA(playerWindow_, WM_COMMAND, toParameter(command), 0);
  }
}

Skin Host::skin() const {
  return {askSkinFor<SkinColourFunction>(libraryWindow_, SkinService::colours),
          askSkinFor<SkinDialogHook>(libraryWindow_, SkinService::dialogHook)};
}

LRESULT Host::skinList(HWND list) const {
  return ask(libraryWindow_, LibraryRequest::skinList, list);
}

void Host::unskinList(LRESULT skinHandle) const {
  ask(libraryWindow_, LibraryRequest::unskinList, skinHandle);
}

void Host::showMessage(const std::string& text) const {
  messageBox(libraryWindow_, text, kProductName);
}

HFONT createSkinFont(HWND libraryWindow) {
  return askSkinFor<HFONT>(libraryWindow, SkinService::font);
}

// Cuts off the last 10 characters, the length of "winamp.ini", and keeps the separator before
// them: C:\Winamp\winamp.ini becomes C:\Winamp\plugins\gen_ml.ini. The player's file name must
// therefore have that length. A path of 10 characters or fewer has no folder part to keep and
// comes back unchanged.
std::string mediaLibraryIniPath(const std::string& playerIniPath) {
  constexpr std::size_t kNameLength = std::string_view("winamp.ini").size();
  if (playerIniPath.size() <= kNameLength) return playerIniPath;
  return playerIniPath.substr(0, playerIniPath.size() - kNameLength) + "plugins\\gen_ml.ini";
}

}  // namespace velmora
