#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "standins/player/host/home.h"
#include "standins/player/host/library_window.h"
#include "standins/player/host/playlist.h"
#include "standins/player/host/plugin_module.h"
#include "standins/player/host/preferences_frame.h"

namespace velmora::standin {

inline std::string builtPlugin() { return besideProgram("..\\ml_zelka.dll"); }

struct HostOptions {
  Home home;
  std::vector<Track> database;
  std::string plugin = builtPlugin();
  // Empty for a player without its decoder.
  std::string decoder = besideProgram("..\\bin\\in_mp3.dll");
};

// The player's main window with the plug-in loaded and started. It belongs to the thread that made
// it, which must have initialised OLE and must dispatch messages.
class Host {
 public:
  explicit Host(HostOptions options);
  // Closes the plug-in's windows, has it quit and unloads it.
  ~Host();

  HWND handle() const { return window_.handle(); }
  const PluginModule& plugin() const { return plugin_; }
  LibraryWindow& library() { return library_; }
  PreferencesFrame& preferences() { return preferences_; }
  const Playlist& playlist() const { return playlist_; }

 private:
  std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT answer(PlayerRequest request, WPARAM argument);
  void play(const PlayRequest& request);
  void showPlaylist() const;
  void layOut() const;

  std::string iniPath_;
  Module decoder_;
  PluginModule plugin_;
  Playlist playlist_;
  Window window_;
  HWND playlistBox_;
  LibraryWindow library_;
  PreferencesFrame preferences_;
};

}  // namespace velmora::standin
