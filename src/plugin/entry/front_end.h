#pragma once

#include <memory>

#include "plugin/mixing/mix_list.h"
#include "plugin/mixing/mix_requests.h"
#include "plugin/plugin_context.h"
#include "plugin/preferences/preferences_page.h"
#include "plugin/processing/processing_control.h"
#include "plugin/view/main_view.h"
#include "plugin/wizard/welcome_wizard.h"

namespace velmora {

// Everything that exists from init to quit. It is built from the top down and taken apart from the
// bottom up, so at quit the windows close, then the threads end, then the engine saves, and last
// the settings are written.
class FrontEnd {
 public:
  FrontEnd(const PluginHeader& header, PrefsPageRecord& prefsPage);

  // Answers a PluginMessage; 0 for any other number.
  std::intptr_t onMessage(int message, std::intptr_t param1, std::intptr_t param2,
                          std::intptr_t param3);
  PreferencesPage& preferences() { return preferences_; }

 private:
  // Reads the settings when it is made, and writes them when it goes.
  struct KeptSettings : SettingsStore {
    explicit KeptSettings(const Host& host);
    ~KeptSettings();
  };

  std::unique_ptr<EngineInterface> startEngine();
  std::intptr_t onTreeMessage(PluginMessage message, std::intptr_t param2, std::intptr_t param3);
  bool onSendTo(ItemType type, std::intptr_t items);

  const std::intptr_t sendToValue_;  // tells our "Send to" entry from those of other plug-ins
  Host host_;
  KeptSettings store_{host_};
  PluginFolders folders_ = setupPaths();
  WindowThread windowThread_;
  EngineReports reports_{windowThread_};
  std::unique_ptr<EngineInterface> engine_ = startEngine();
  PluginContext context_{host_, folders_, store_, *engine_, windowThread_};

  ProcessingControl processing_{context_, reports_};
  WelcomeWizard wizard_{context_, processing_};
  MixList mixList_;
  MixRequests requests_{context_, mixList_, processing_, wizard_};
  MainView view_{context_, mixList_, requests_, processing_, wizard_};
  PreferencesPage preferences_{context_};
};

}  // namespace velmora
