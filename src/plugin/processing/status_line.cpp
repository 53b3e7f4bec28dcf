/*
 * Builds the status line and the button's text from a ProcessingState and the song counts, keeping
 * no state of its own. activityText() tests the states in order of precedence, so a stop request
 * hides everything else.
 */
#include "plugin/processing/status_line.h"

#include "plugin/mixing/texts.h"

namespace velmora {
namespace {

std::string activityText(const ProcessingState& state, int toVerify) {
  if (state.stopRequested) return " -- Suspending processing...";
  if (state.syncing) return " -- Synchronizing library...";
  if (state.wizardRun) return " -- Processing library...";

  const std::string left =
      formatThousands(toVerify) + (toVerify == 1 ? " track left" : " tracks left");
  // With 1 to verify this gives " -- Validating... 1 track left"; with 0 the count is left out.
  if (state.processingRunning) return " -- Validating... " + (toVerify > 0 ? left : "");
  return toVerify > 0 ? " -- " + left + " to validate" : "";
}

}  // namespace

std::string statusLineText(const ProcessingState& state, int mixable, int toVerify) {
  return formatThousands(mixable) + (mixable == 1 ? " track is mixable" : " tracks are mixable") +
         activityText(state, toVerify);
}

const char* processingButtonText(const ProcessingState& state, bool showWelcome, int songCount) {
  if (state.processingRunning) return "Suspend Processing";
  return !showWelcome && songCount > 0 ? "Resume Processing" : "Start Processing";
}

}  // namespace velmora
