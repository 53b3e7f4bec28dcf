#pragma once

#include <stop_token>
#include <thread>

#include "plugin/plugin_context.h"
#include "plugin/windows/dialog.h"

namespace velmora {

// The plug-in's page in the player's preferences. It applies its values on OK and whenever it
// closes.
class PreferencesPage {
 public:
  explicit PreferencesPage(const PluginContext& context);
  // Closes the page, and cuts a connection test short.
  ~PreferencesPage() { page_.close(); }

  // Takes over the window that the host is making from our template.
  void adopt(HWND window) { page_.adopt(window); }

 private:
  INT_PTR prefsDialogProc(UINT message, WPARAM wParam);
  void onButton(int id);

  void showSettings();
  void showProxy(bool enabled);
  void showAuthentication(bool enabled);
  void showArtistGap(bool enabled);

  std::wstring typedText(int id) const;
  void applyServerSettings();
  void applyPreferences();

  void startConnectionTest();
  void testConnectionThread(const std::stop_token& stop);
  void showTestResult(bool succeeded, bool wasProxy);

  ProxySettings proxy() const { return context_.store.transport().snapshot().proxy; }

  const PluginContext& context_;
  Dialog page_;
  std::jthread connectionTest_;
};

}  // namespace velmora
