/*
 * Turns a choice of songs into a new shown list. Records become paths and go the way of files:
 * through the welcome wizard if it takes them, then to the engine, into the list and, where
 * needed, to the front of the host's tree. Both seed requests refuse an empty choice with a
 * message before any of that.
 */
#include "plugin/mixing/mix_requests.h"

#include "plugin/processing/processing_control.h"
#include "plugin/wizard/welcome_wizard.h"

namespace velmora {

void MixRequests::mixFromRecords(std::span<const ItemRecord> records, MixSeedKind seedKind) {
  if (records.empty()) {
    context_.host.showMessage(
        R"(Please select a track with "Mixable" status before pressing "Velmora Plug-In".)");
    return;
  }
  mixFromFiles(pathsOf(records), seedKind);
}

void MixRequests::mixFromFiles(const std::vector<std::wstring>& paths, MixSeedKind seedKind) {
  if (paths.empty()) {
    context_.host.showMessage(
        R"(Please select a single track with "Mixable" status before pressing "Velmora Plug-In".)");
    return;
  }
  // It holds `paths` and `seedKind` by reference, so it must not be called after this function has
  // returned.
  const auto mix = [&] { showMix(paths, seedKind); };
  if (!wizard_.welcomeWizard(paths, mix)) mix();
}

void MixRequests::remixShownList() {
  list_.replace(context_.engine.remix(context_.settings().mixSettings(0)), MixListKind::mix);
}

void MixRequests::showRecordList(ItemRecords records, MixListKind kind) {
  list_.replace(std::move(records), kind);
  context_.host.selectTreeItem();
}

ItemRecords MixRequests::findSimilarForRecords(std::span<const ItemRecord> records) const {
  return context_.engine.findSimilarSongs(pathsOf(records), context_.settings().genrePreference);
}

MixResult MixRequests::requestMix(std::span<const std::wstring> seeds, MixSeedKind seedKind) const {
  return context_.engine.makeMix(seedKind, seeds, context_.settings().mixSettings(seeds.size()),
                                 /*remember=*/true);
}

// The list is replaced even by an empty mix, so the former songs are gone by the time the message
// explains why. The status is still good after the move, which takes only the records.
void MixRequests::showMix(std::span<const std::wstring> seeds, MixSeedKind seedKind) {
  MixResult mix = requestMix(seeds, seedKind);
  list_.replace(std::move(mix.records), MixListKind::mix);
  if (list_.shownRecords().empty()) {
    context_.host.showMessage(reasonForEmptyMix(mix.status));
  } else if (!context_.host.isTreeItemSelected()) {
    context_.host.selectTreeItem();
  }
}

// The order matters: only a status that is neither made nor seedsUnanalyzable gets as far as the
// processing state, which then decides between waiting and resuming.
const char* MixRequests::reasonForEmptyMix(MixStatus status) const {
  if (status == MixStatus::made) {
    return "Insufficient tracks to create a mix with the current constraints.";
  }
  if (status == MixStatus::seedsUnanalyzable) {
    return "This track could not be analyzed for use in Velmora Plug-In mixes.";
  }
  if (processing_.state().processingRunning) {
    return "This track has not been analyzed yet.\n"
           "Please use another, mixable, track while allowing\n"
           "the Velmora Plug-In to complete analysis of your collection.";
  }
  return "This track has not been analyzed yet.\n"
         "Select \"Resume Processing\" in the Velmora Plug-In\n"
         "to complete your collection.";
}

}  // namespace velmora
