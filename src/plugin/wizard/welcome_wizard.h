#pragma once

#include <functional>
#include <span>
#include <string>

#include "plugin/plugin_context.h"
#include "plugin/windows/dialog.h"

namespace velmora {

class ProcessingControl;

// The first run: a welcome, a quick pass of server lookups over the collection, and a closing page.
// It comes back at every request until that pass has been completed.
class WelcomeWizard {
 public:
  WelcomeWizard(const PluginContext& context, ProcessingControl& processing);

  // False when the wizard is not due, and the caller goes on as usual. Otherwise it shows its pages
  // and, unless the user cancels, calls `makeMix`, if there is one, and starts the full processing.
  bool welcomeWizard(std::span<const std::wstring> seeds, const std::function<void()>& makeMix);

 private:
  // False when the user cancelled the page.
  bool runPage(Dialog& page, int resource);
  void switchOff();

  INT_PTR welcomePageProc(UINT message, WPARAM wParam);
  INT_PTR startPageProc(UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR cancelConfirmProc(UINT message, WPARAM wParam);
  INT_PTR finishPageProc(UINT message, WPARAM wParam);

  void startLookups();
  void lookupsEnded(bool succeeded);
  void confirmCancel();

  const PluginContext& context_;
  ProcessingControl& processing_;
  bool seedMixable_ = true;
  bool passInterrupted_ = false;  // by Cancel: the end of that run completes nothing
  Dialog welcomePage_;
  Dialog startPage_;
  Dialog confirmPage_;
  Dialog finishPage_;
};

}  // namespace velmora
