#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "end_to_end/collection.h"
#include "plugin/resources/resource_ids.h"
#include "standins/player/driver/first_run.h"
#include "standins/player/driver/player.h"
#include "support/lookup_server.h"
#include "support/temp_dir.h"

namespace velmora::standin {

using Texts = std::vector<std::string>;

// The built DLL in the stand-in player, for a user who has never run it. Unless a test says
// otherwise, it talks to no server, and mixes six songs without variety.
class PluginFixture : public testing::Test {
 protected:
  static constexpr std::size_t kMixSize = 6;

  PluginFixture();
  // Fails the test over a message that it has not read, or an exception that the plug-in trapped.
  void TearDown() override;

  // These three quit the player that is running, if any, and start another.
  void start(std::vector<Track> database = collection());
  // As a user whose whole collection has been processed.
  void startProcessed();
  // The same, with the mix of the first song in the view.
  void startWithMix();

  void useServer(const LookupServer& server) const;

  Player& player() { return *player_; }
  HWND list() { return control(player().view(), IDC_VIEW_LIST); }
  std::string viewText(int id) { return controlText(player().view(), id); }
  Texts titles() { return listColumn(list(), 0); }
  Texts artists() { return listColumn(list(), 1); }
  Texts playlistTitles();
  std::string nextMessage() { return player().waitForMessage().text; }
  void waitForStatus(const std::string& ending);
  MenuTexts pickFor(const std::vector<int>& rows, const MenuTexts& path);
  std::string log() const;

  TempDir folder_;
  Home home_;
  std::optional<Player> player_;
};

}  // namespace velmora::standin
