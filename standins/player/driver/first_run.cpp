/*
 * Starts a processing run through the plug-in's own dialogs and follows it by the texts in the
 * view. The caption of the processing button is the only sign of a run used here, so a changed
 * caption would look like the end of one.
 */
#include "standins/player/driver/first_run.h"

#include <stdexcept>

#include "plugin/resources/resource_ids.h"

namespace velmora::standin {
namespace {

constexpr std::chrono::hours kWizardPatience{1};
constexpr std::chrono::seconds kStatusInterval{1};

void goThroughWizard(Player& player, HWND welcomePage) {
  player.click(welcomePage, IDC_WELCOME_NEXT);
  player.click(player.waitForDialogWith(IDC_START_START), IDC_START_START);
  const HWND lastPage = waitUntil(
      "the wizard's last page",
      [&] {
        // A message box ends the wait at the next poll with its own text, instead of after the
        // full hour.
        for (const Message& message : player.takeMessages()) throw std::runtime_error(message.text);
        return player.dialogWith(IDC_FINISH_ENJOY);
      },
      kWizardPatience);
  player.click(lastPage, IDC_FINISH_ENJOY);
  // Collects the clicks that were left unfinished when they opened a dialog, and rethrows what
  // they threw.
  player.waitUntilIdle();
}

}  // namespace

bool isProcessing(HWND view) {
  return controlText(view, IDC_VIEW_PROCESSING) == "Suspend Processing";
}

void startProcessing(Player& player) {
  player.click(player.openView(), IDC_VIEW_PROCESSING);
  if (const HWND welcomePage = player.dialogWith(IDC_WELCOME_NEXT)) {
    goThroughWizard(player, welcomePage);
  }
}

void waitForProcessing(Player& player, const std::function<void(const std::string&)>& onStatus) {
  std::string shown;
  auto nextShowing = std::chrono::steady_clock::now();
  for (bool running = true; running;) {
    const HWND view = player.openView();
    // The button is read before the status, so once the run is seen to have ended, the status read
    // next is no older than that.
    running = isProcessing(view);
    const std::string status = controlText(view, IDC_VIEW_STATUS);
    const auto now = std::chrono::steady_clock::now();
    // A text that changes 0.3 s after a report waits for the full second, unless the run ends
    // first.
    if (onStatus && status != shown && (now >= nextShowing || !running)) {
      onStatus(shown = status);
      nextShowing = now + kStatusInterval;
    }
    if (running) std::this_thread::sleep_for(5 * kPollInterval);
  }
}

bool isMixable(Player& player, const std::string& file) {
  const std::string status = player.songStatus(file);
  return status == "Analyzed" || status.starts_with("Identified");
}

}  // namespace velmora::standin
