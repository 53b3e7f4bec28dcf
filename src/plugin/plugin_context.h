#pragma once

#include "plugin/engine/engine_interface.h"
#include "plugin/host/host.h"
#include "plugin/settings/plugin_folders.h"
#include "plugin/settings/settings.h"
#include "plugin/windows/window_thread.h"

namespace velmora {

// What every piece of the front end works with. All of it lasts from init to quit.
struct PluginContext {
  const Host& host;
  const PluginFolders& folders;
  SettingsStore& store;
  EngineInterface& engine;
  WindowThread& windowThread;

  Settings& settings() const { return store.values(); }
};

}  // namespace velmora
