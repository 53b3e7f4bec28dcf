#pragma once

// What the player's media library expects of a plug-in: the header that the export hands out and
// the messages that arrive at the header's message procedure. The host fixes every layout here.

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace velmora {

inline constexpr char kPluginExportName[] = "winampGetMediaLibraryPlugin";
inline constexpr int kPluginHeaderVersion = 0x15;

using PluginMessageProc = std::intptr_t(__cdecl*)(int message, std::intptr_t param1,
                                                  std::intptr_t param2, std::intptr_t param3);

struct PluginHeader {
  int version;
  const char* description;
  int(__cdecl* init)();
  void(__cdecl* quit)();
  PluginMessageProc messageProc;
  // The host fills these three in before it calls init.
  HWND playerWindow;
  HWND libraryWindow;
  HINSTANCE moduleInstance;
};

using GetPluginHeader = PluginHeader*(__cdecl*)();

// The messages from kFirstTreeMessage to kLastTreeMessage go to every plug-in, with the id of the
// tree item they concern in param1.
enum class PluginMessage : int {
  createView = 0x100,       // param2 parent window -> the view's window
  treeItemClicked = 0x101,  // param2 TreeClick, param3 owner window
  canDropItems = 0x102,     // param2 ItemType -> kDropAllowed or kDropRefused
  treeItemDragged = 0x103,  // param2 POINT* on the screen -> kDropRefused
  treeItemDropped = 0x104,  // param2 POINT* on the screen -> kDropAllowed or kDropRefused
  buildSendToMenu = 0x300,  // param1 ItemType, param2 menu context
  sendToChosen = 0x301,     // param1 ItemType, param2 the items, param3 the entry's user value
  configure = 0x400,
  songStatus = 0x1001,  // param1 narrow path -> a static narrow text
  makeMix = 0x1002,     // param1 ItemRecordList*, param2 seed kind
};

inline constexpr int kFirstTreeMessage = 0x100;
inline constexpr int kLastTreeMessage = 0x1FF;
inline constexpr std::intptr_t kDropAllowed = 1;
inline constexpr std::intptr_t kDropRefused = -1;

enum class TreeClick : int { right = 0 };

enum class ItemType : int {
  records = 0,    // an ItemRecordList*
  fileNames = 1,  // narrow names, each ended by a NUL, the run ended by an empty name
};

// Whether this is the build that the real player loads, whose layouts are asserted.
inline constexpr bool kIs32BitHost = sizeof(void*) == 4;

static_assert(!kIs32BitHost || sizeof(PluginHeader) == 32);
static_assert(!kIs32BitHost || offsetof(PluginHeader, messageProc) == 16);
static_assert(!kIs32BitHost || offsetof(PluginHeader, playerWindow) == 20);

}  // namespace velmora
