#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "standins/player/host/track.h"
#include "standins/player/host/window.h"

namespace velmora::standin {

// The player's own view: the database as a list.
class DatabaseView {
 public:
  // Receives the selected tracks at a right click.
  using MenuHandler = std::function<void(std::vector<Track>)>;

  DatabaseView(HWND parent, MenuHandler onMenu);

  HWND handle() const { return window_.handle(); }
  // `tracks` must live until the next call.
  void show(const std::vector<Track>& tracks);

 private:
  std::optional<LRESULT> handleMessage(UINT message, LPARAM lParam);
  std::vector<Track> selection() const;

  MenuHandler onMenu_;
  const std::vector<Track>* tracks_ = nullptr;
  Window window_;
  HWND list_;
};

}  // namespace velmora::standin
