#pragma once

#include <string>

namespace velmora {

struct ProcessingState {
  bool processingRunning = false;  // from the user's request to the engine's finish report
  bool wizardRun = false;          // the welcome wizard's run, of lookups only
  bool syncing = false;            // the host's database is being read
  bool stopRequested = false;
};

// "1,234 tracks are mixable -- 56 tracks left to validate".
std::string statusLineText(const ProcessingState& state, int mixable, int toVerify);

// The text of the button beside it.
const char* processingButtonText(const ProcessingState& state, bool showWelcome, int songCount);

}  // namespace velmora
