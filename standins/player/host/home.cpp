/*
 * Gives the player a folder of its own for plug-ins, data and settings, and can redirect this
 * process's registry view of the user. The redirection lasts as long as the AppDataOverride object
 * and affects the whole process.
 */
#include "standins/player/host/home.h"

#include <windows.h>

#include <array>
#include <utility>

namespace velmora::standin {
namespace {

constexpr char kPluginSection[] = "ml_zelka";
constexpr char kShellFoldersKey[] =
    R"(Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)";

// Returns the path whether or not the folder was there already. Only the last level is created, so
// parents must come first, as the nested calls in dataFolder() ensure.
std::string ensureFolder(std::string folder) {
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

HKEY createKey(HKEY parent, const std::string& name) {
  HKEY key = nullptr;
  RegCreateKeyA(parent, name.c_str(), &key);
  return key;
}

std::string privateUserKey() {
  // The process id keeps players that run side by side out of each other's keys.
  return "Software\\StandInPlayer" + std::to_string(GetCurrentProcessId());
}

}  // namespace

Home::Home(std::string folder) : folder_(ensureFolder(std::move(folder))) {
  ensureFolder(folder_ + "\\plugins");
}

std::string Home::dataFolder() const {
  return ensureFolder(ensureFolder(folder_ + "\\Velmora") + "\\Winamp Plugin");
}

std::string Home::setting(const std::string& key) const {
  std::array<char, 2048> value{};
  // A missing key reads as empty, the same as one set to an empty value.
  GetPrivateProfileStringA(kPluginSection, key.c_str(), "", value.data(), value.size(),
                           iniPath().c_str());
  return value.data();
}

void Home::setSetting(const std::string& key, const std::string& value) const {
  WritePrivateProfileStringA(kPluginSection, key.c_str(), value.c_str(), iniPath().c_str());
}

AppDataOverride::AppDataOverride(const std::string& folder) {
  const HKEY user = createKey(HKEY_CURRENT_USER, privateUserKey());
  const HKEY shellFolders = createKey(user, kShellFoldersKey);
  RegSetKeyValueA(shellFolders, nullptr, "AppData", REG_SZ, folder.c_str(),
                  static_cast<DWORD>(folder.size() + 1));
  // The value is in place before this, and from here HKEY_CURRENT_USER leads to the private key.
  RegOverridePredefKey(HKEY_CURRENT_USER, user);
  RegCloseKey(shellFolders);
  RegCloseKey(user);
}

AppDataOverride::~AppDataOverride() {
  // Has to come first: while redirected, the deletion would look for the private key inside
  // itself.
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegDeleteTreeA(HKEY_CURRENT_USER, privateUserKey().c_str());
}

}  // namespace velmora::standin
