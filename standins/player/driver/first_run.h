#pragma once

#include <functional>
#include <string>

#include "standins/player/driver/player.h"

namespace velmora::standin {

// Whether the view's button offers to suspend a run.
bool isProcessing(HWND view);

// Opens the view, presses its processing button and goes through the wizard if that comes. The
// background processing has then been asked for. Throws with the plug-in's message if it gives one.
void startProcessing(Player& player);

// Returns when the run has ended, however long that takes. `onStatus` follows the status line,
// at most once a second.
void waitForProcessing(Player& player,
                       const std::function<void(const std::string&)>& onStatus = {});

bool isMixable(Player& player, const std::string& file);

}  // namespace velmora::standin
