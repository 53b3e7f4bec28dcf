#pragma once

// The requests that a plug-in sends to the host, as window messages with the request's code in
// lParam and its argument in wParam. The host fixes every layout here.

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "plugin/engine/item_record.h"
#include "plugin/host/plugin_interface.h"

namespace velmora {

// To the library window.
inline constexpr UINT kLibraryRequestMessage = WM_USER + 0x1000;

enum class LibraryRequest : int {
  selectedTreeItem = 0x104,  // -> its id
  selectTreeItem = 0x105,    // an id; the host then asks for the item's view
  addTreeItem = 0x111,       // TreeItemRecord*
  sendToPlayer = 0x302,      // PlayRequest*
  addSendToEntry = 0x400,    // SendToEntry*
  skinList = 0x500,          // a list control -> a handle
  unskinList = 0x501,        // that handle
  skinService = 0x600,       // SkinService -> the service, or 0
  queryDatabase = 0x700,     // DatabaseQuery* -> kQuerySucceeded
};

struct TreeItemRecord {
  std::intptr_t parentId;
  const char* title;
  int hasChildren;
  std::intptr_t id;  // filled in by the host
};

enum class PlayMode : int { play = 2, enqueue = 3 };

struct PlayRequest {
  ItemType type;
  const ItemRecordList* records;
  PlayMode mode;
};

struct SendToEntry {
  const char* text;
  std::intptr_t context;    // as it came with PluginMessage::buildSendToMenu
  std::intptr_t userValue;  // comes back with PluginMessage::sendToChosen
};

enum class SkinService : int {
  colours = 1,     // a SkinColourFunction
  dialogHook = 2,  // a SkinDialogHook
  font = 66,       // an HFONT that the caller then owns
};

enum class SkinColour : int { background = 0, text = 1 };

using SkinColourFunction = int(__cdecl*)(SkinColour colour);
// Paints a dialog and its owner-drawn buttons in the skin; non-zero when it took the message.
using SkinDialogHook = INT_PTR(__cdecl*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// With no text and no maximum the answer is the whole database. The results are the host's memory.
struct DatabaseQuery {
  const char* text;
  int maximum;
  ItemRecordList results;
};

inline constexpr LRESULT kQuerySucceeded = 1;

// To the player window.
inline constexpr UINT kPlayerRequestMessage = WM_USER;

enum class PlayerRequest : int {
  setPlaylistPosition = 121,  // an index, from 0
  addPrefsPage = 332,         // PrefsPageRecord*, which the host keeps
  iniPath = 334,              // -> narrow text owned by the host
  openPrefsPage = 380,        // the same PrefsPageRecord*
};

// Sent to the player window as WM_COMMAND.
enum class PlayerCommand : int { play = 40045, stop = 40047 };

struct PrefsPageRecord {
  HINSTANCE moduleInstance;
  int dialogId;
  DLGPROC dialogProc;
  const char* title;
  int where;
  int hostId;  // filled in by the host
  PrefsPageRecord* next;
};

static_assert(kLibraryRequestMessage == 0x1400);
static_assert(!kIs32BitHost || sizeof(TreeItemRecord) == 16);
static_assert(!kIs32BitHost || sizeof(PlayRequest) == 12);
static_assert(!kIs32BitHost || sizeof(SendToEntry) == 12);
static_assert(!kIs32BitHost || sizeof(DatabaseQuery) == 20);
static_assert(!kIs32BitHost || offsetof(DatabaseQuery, results) == 8);
static_assert(!kIs32BitHost || sizeof(PrefsPageRecord) == 28);
static_assert(!kIs32BitHost || offsetof(PrefsPageRecord, dialogProc) == 8);

}  // namespace velmora
