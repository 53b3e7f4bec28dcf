/*
 * Carries the settings between the INI section, the Settings in memory and the transport. Reading
 * and writing both go through forEachKey(), with a KeyReader or a KeyWriter as the visitor.
 * readSettings() fills local values, corrects them, and only then stores them and passes the
 * server's part to the transport. writeSettings() takes that part back from a snapshot of the
 * transport.
 */
#include "plugin/settings/settings.h"

#include <algorithm>
#include <array>

#include "analysis/analysis_controls.h"
#include "core/text/encoding.h"
#include "plugin/engine/create_engine.h"
#include "plugin/settings/ini_section.h"
#include "plugin/settings/stored_password.h"

namespace velmora {
namespace {

constexpr char kSectionName[] = "ml_zelka";
// Indexed by mixType: a mix of type 1 is held to 300 minutes.
constexpr std::array kLargestMixByUnit{75, 300, 300};  // tracks, minutes, megabytes
constexpr std::array kThrottleByProcessorUse{0, 5, 3};

// The keys that are both read and written, in the order of the file. `key` gets each one's name and
// variable, so that reading and writing cannot drift apart.
template <class Values, class Visitor>
void forEachKey(Values& values, ServerSettings& server, std::string& storedPassword, Visitor key) {
  key("useServer", server.useServer);
  key("useProxy", server.proxy.enabled);
  key("proxyHost", server.proxy.host);
  key("proxyPort", server.proxy.port);
  key("authorizeProxy", server.proxy.authEnabled);
  key("proxyUser", server.proxy.user);
  key("proxyPass", storedPassword);
  key("checkForSoftwareUpdates", values.checkForSoftwareUpdates);
  key("showWelcome", values.showWelcome);
  key("genrePreference", values.genrePreference);
  key("variety", values.variety);
  key("showIdeas", values.showIdeas);
  key("processorUse", values.processorUse);
  key("mixSize", values.mixSize);
  key("mixType", values.mixType);
  key("includeSeed", values.includeSeed);
  key("rejectArtists", values.rejectArtists);
  key("rejectSize", values.rejectSize);
  key("rejectType", values.rejectType);
}

// Each number or switch enters with its default, which doubles as the fallback for a missing key.
struct KeyReader {
  const IniSection& section;

  void operator()(const char* key, int& value) const { value = section.number(key, value); }
  // Only 1 counts as on, so a stored 2 reads as off. A missing key falls back to the default,
  // passed as 0 or 1.
  void operator()(const char* key, bool& value) const { value = section.number(key, value) == 1; }
  void operator()(const char* key, std::string& value) const { value = section.text(key); }
  void operator()(const char* key, std::wstring& value) const {
    // Cut before the conversion, so the limit counts bytes of the stored text. Empty text keeps
    // the value already there, such as the default proxy host.
    const std::string text = section.text(key).substr(0, kMaxSettingText);
    if (!text.empty()) value = multiByteToWide(text);
  }
};

struct KeyWriter {
  const IniSection& section;

  // Takes the switches too: a bool is promoted to int and written as 1 or 0.
  void operator()(const char* key, int value) const { section.write(key, std::to_string(value)); }
  void operator()(const char* key, const std::string& value) const { section.write(key, value); }
  void operator()(const char* key, const std::wstring& value) const {
    section.write(key, wideToMultiByte(value));
  }
};

template <std::size_t kSize>
bool isIndexOf(const std::array<int, kSize>& table, int index) {
  return index >= 0 && index < std::ssize(table);
}

}  // namespace

// A size of 100 tracks becomes 75. With a unit outside the table the size stays as it is.
void Settings::limitMixSize() {
  if (isIndexOf(kLargestMixByUnit, mixType))
    mixSize = std::min(mixSize, kLargestMixByUnit[mixType]);
}

MixSettings Settings::mixSettings(std::size_t seedCount) const {
  return {.size = mixSize,
          .sizeUnit = mixType,
          .gap = rejectArtists ? rejectSize : 0,
          .gapUnit = rejectType,
          .styleWeight = genrePreference,
          .variety = variety,
          .includeSeeds = includeSeed || seedCount == 1};
}

void applyProcessorUse(int processorUse) {
  if (isIndexOf(kThrottleByProcessorUse, processorUse)) {
    fftThrottleCount = kThrottleByProcessorUse[processorUse];
  }
}

void SettingsStore::readSettings() {
  const IniSection section(iniPath_, kSectionName);
  Settings values;
  ServerSettings server;
  server.proxy.host = multiByteToWide(defaultServerHost());
  std::string storedPassword;

  forEachKey(values, server, storedPassword, KeyReader{section});
  // Overrides what forEachKey() read for this key, so it must come after it.
  values.showIdeas = section.number("showIdeas", 1) != 0;  // the one switch that is on for a 2
  values.logex = section.number("logex", values.logex);
  values.debug = section.number("debug", values.debug);
  values.numThreads = std::clamp(section.number("numThreads", values.numThreads), 1, getCpuInfo());
  values.limitMixSize();
  server.proxy.password = recoverPassword(storedPassword);

  values_ = values;
  transport_.setUseServer(server.useServer);
  transport_.setProxySettings(server.proxy);
  applyProcessorUse(values_.processorUse);
}

void SettingsStore::writeSettings() const {
  const IniSection section(iniPath_, kSectionName);
  ServerSettings server = transport_.snapshot();
  std::string storedPassword = protectPassword(server.proxy.password);
  // forEachKey() takes the server settings and the password by non-const reference, hence the
  // local copies. The password goes in already protected.
  forEachKey(values_, server, storedPassword, KeyWriter{section});
}

}  // namespace velmora
