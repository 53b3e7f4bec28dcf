/*
 * Puts the main window together from its parts and speaks for the player to the plug-in. A plug-in
 * request arrives as a window message, goes through handleMessage to answer, and ends in the
 * preferences, the INI path or the playlist. Tracks take another way: the library window calls
 * play, which changes playlist_ and has showPlaylist rebuild the list box from it. The windows
 * must exist before the plug-in starts, because init hands it their handles.
 */
#include "standins/player/host/host.h"

#include <utility>

#include "standins/player/host/skin.h"

namespace velmora::standin {
namespace {

constexpr SIZE kPlayerSize{960, 500};
constexpr int kPlaylistWidth = 240;
constexpr int kPlaylistGap = 1;

}  // namespace

// Members are built in the order of the header and destroyed in reverse, so both DLLs outlast the
// windows.
Host::Host(HostOptions options)
    : iniPath_(options.home.iniPath()),
      decoder_(options.decoder.empty() ? nullptr : loadModule(options.decoder)),
      plugin_(options.plugin),
      window_("Stand-in Player", WS_OVERLAPPEDWINDOW, kPlayerSize, nullptr,
              std::bind_front(&Host::handleMessage, this)),
      playlistBox_(window_.addControl("LISTBOX", WS_VSCROLL | LBS_NOINTEGRALHEIGHT)),
      library_(handle(), plugin_, std::bind_front(&Host::play, this)),
      preferences_(handle()) {
  library_.setDatabase(std::move(options.database));
  layOut();
  ShowWindow(handle(), SW_SHOW);

  // Lives until the constructor returns, so the override covers init and nothing later.
  const AppDataOverride appData(options.home.folder());
  plugin_.init(handle(), library_.handle());
}

// The plug-in's page and view go first, while it still runs and can handle their last messages;
// quit follows. The DLL is unloaded after this body, with the members.
Host::~Host() {
  preferences_.close();
  library_.select(LibraryWindow::kDatabaseItem);
  plugin_.quit();
  ShowWindow(handle(), SW_HIDE);
}

std::optional<LRESULT> Host::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kPlayerRequestMessage: return answer(static_cast<PlayerRequest>(lParam), wParam);
    case WM_COMMAND:
      if (wParam == static_cast<WPARAM>(PlayerCommand::play)) playlist_.playing = true;
      if (wParam == static_cast<WPARAM>(PlayerCommand::stop)) playlist_.playing = false;
      return 0;
    case WM_CTLCOLORLISTBOX:
      return numberFrom(paintWith(pointerFrom<HDC__>(wParam), kSkinBackground));
    case WM_SIZE: layOut(); return 0;
    // Ends the message loop but leaves the window standing; the destructor of window_ destroys it.
    case WM_CLOSE: PostQuitMessage(0); return 0;
    default: return std::nullopt;
  }
}

LRESULT Host::answer(PlayerRequest request, WPARAM argument) {
  switch (request) {
    // The caller gets a bare pointer, so the text is a member that lives as long as the host.
    case PlayerRequest::iniPath: return numberFrom(iniPath_.c_str());
    case PlayerRequest::addPrefsPage:
      preferences_.addPage(*pointerFrom<PrefsPageRecord>(argument));
      break;
    case PlayerRequest::openPrefsPage:
      preferences_.open(*pointerFrom<PrefsPageRecord>(argument));
      break;
    case PlayerRequest::setPlaylistPosition:
      playlist_.position = static_cast<int>(argument);
      showPlaylist();
      break;
  }
  return 0;
}

void Host::play(const PlayRequest& request) {
  const auto records = recordsOf(request.records);
  // Play mode starts a new list at position 0, and an empty request leaves it stopped. Another
  // mode keeps the list and appends to it.
  if (request.mode == PlayMode::play) playlist_ = {.playing = !records.empty()};
  for (const ItemRecord& record : records) playlist_.tracks.push_back(trackOf(record));
  showPlaylist();
}

void Host::showPlaylist() const {
  SendMessageA(playlistBox_, LB_RESETCONTENT, 0, 0);
  int number = 0;
  for (const Track& track : playlist_.tracks) {
    const std::string line = std::to_string(++number) + ". " + track.artist + " - " + track.title;
    SendMessageA(playlistBox_, LB_ADDSTRING, 0, numberFrom(line.c_str()));
  }
  SendMessageA(playlistBox_, LB_SETCURSEL, playlist_.position, 0);
}

void Host::layOut() const {
  const SIZE size = window_.clientSize();
  // With a client width of 960 the library takes 0 to 718 and the list box starts at 720, which
  // leaves one pixel between them.
  MoveWindow(library_.handle(), 0, 0, size.cx - kPlaylistWidth - kPlaylistGap, size.cy, TRUE);
  MoveWindow(playlistBox_, size.cx - kPlaylistWidth, 0, kPlaylistWidth, size.cy, TRUE);
}

}  // namespace velmora::standin
