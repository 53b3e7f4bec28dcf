#pragma once

#include <string>

namespace velmora::standin {

// A folder that stands for one user's profile: it holds the player's INI file and serves as the
// application-data folder.
class Home {
 public:
  // Creates the folder when it is missing.
  explicit Home(std::string folder);

  const std::string& folder() const { return folder_; }
  std::string iniPath() const { return folder_ + "\\player.ini"; }
  std::string libraryIniPath() const { return folder_ + "\\plugins\\gen_ml.ini"; }
  // Where the plug-in keeps its cache and its log; created when missing.
  std::string dataFolder() const;
  std::string cachePath() const { return dataFolder() + "\\default.zblib"; }

  // The plug-in's section of the INI file. A missing key reads as empty.
  std::string setting(const std::string& key) const;
  void setSetting(const std::string& key, const std::string& value) const;

 private:
  std::string folder_;
};

// While it lives, this process alone takes `folder` for the user's application-data folder.
class AppDataOverride {
 public:
  explicit AppDataOverride(const std::string& folder);
  AppDataOverride(const AppDataOverride&) = delete;
  ~AppDataOverride();
};

}  // namespace velmora::standin
