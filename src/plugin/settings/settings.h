#pragma once

#include <string>

#include "net/transport_settings.h"
#include "plugin/engine/engine_interface.h"

namespace velmora {

// The longest proxy host, user name or password.
inline constexpr int kMaxSettingText = 63;

// The user's settings, but for those of the server and the proxy, which live in the transport.
// Members are named as their keys are. Numbers stay as they were read, even where no choice of the
// preferences page stands for them.
struct Settings {
  bool checkForSoftwareUpdates = true;
  bool showWelcome = true;
  bool showIdeas = true;
  int genrePreference = 100;
  int variety = 4;
  int processorUse = 1;
  int mixSize = 20;
  int mixType = 0;
  bool includeSeed = true;
  bool rejectArtists = false;
  int rejectSize = 0;
  int rejectType = 0;

  // Read, but never written.
  int logex = 1;
  int debug = 0;
  int numThreads = 1;

  void limitMixSize();
  // What a mix from `seedCount` seeds is made with. A single seed is always in its mix.
  MixSettings mixSettings(std::size_t seedCount) const;

  bool operator==(const Settings&) const = default;
};

// Throttles the analysis: 0 is "Maximum", 1 "Standard" and 2 "Low". Other values change nothing.
void applyProcessorUse(int processorUse);

// The settings and their section of the player's INI file. For the window thread.
class SettingsStore {
 public:
  SettingsStore(std::string iniPath, TransportSettings& transport)
      : iniPath_(std::move(iniPath)), transport_(transport) {}

  // Whatever is missing takes its default.
  void readSettings();
  void writeSettings() const;

  Settings& values() { return values_; }
  const Settings& values() const { return values_; }
  TransportSettings& transport() const { return transport_; }

 private:
  std::string iniPath_;
  TransportSettings& transport_;
  Settings values_;
};

}  // namespace velmora
