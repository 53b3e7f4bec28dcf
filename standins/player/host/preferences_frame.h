#pragma once

#include <windows.h>

#include "plugin/host/host_requests.h"
#include "standins/player/host/window.h"

namespace velmora::standin {

// The player's preferences, with the one page that a plug-in added.
class PreferencesFrame {
 public:
  explicit PreferencesFrame(HWND owner);

  void addPage(PrefsPageRecord& record) { record_ = &record; }
  // Does nothing for a record that was never added.
  void open(const PrefsPageRecord& record);
  void close();

  // Null while the preferences are closed.
  HWND page() const { return page_; }

 private:
  const PrefsPageRecord* record_ = nullptr;
  Window window_;
  HWND page_ = nullptr;
};

}  // namespace velmora::standin
