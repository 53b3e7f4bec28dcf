/*
 * Carries out the commands of the main view's buttons and of its list menu. perform() maps each
 * command id to an action, and many of these act on selection(), the records behind the selected
 * rows. Actions that change mixList_ must refresh the rows afterwards, since the list control does
 * not follow it by itself.
 */
#include "plugin/mixing/mix_requests.h"
#include "plugin/mixing/texts.h"
#include "plugin/resources/resource_ids.h"
#include "plugin/view/main_view.h"
#include "plugin/wizard/welcome_wizard.h"

namespace velmora {
namespace {

constexpr int kNearestNeighbourOrder = 2;

}  // namespace

void MainView::perform(int command) {
  switch (command) {
    case IDC_VIEW_PLAY:
    // Playing sends the whole list even from the context menu; the selection only decides where
    // playback starts.
    case ID_LIST_PLAY: return playOrEnqueue(PlayMode::play, /*wholeList=*/true);
    case IDC_VIEW_ENQUEUE: return playOrEnqueue(PlayMode::enqueue, /*wholeList=*/true);
    case ID_LIST_ENQUEUE: return playOrEnqueue(PlayMode::enqueue, /*wholeList=*/false);
    case IDC_VIEW_SHUFFLE: return shuffleMix();
    case IDC_VIEW_IDEAS:
      context_.settings().showIdeas = !context_.settings().showIdeas;
      return layout();
    case IDC_VIEW_PROCESSING: return pressProcessingButton();
    case ID_LIST_REMOVE: return removeOrCropItems(/*remove=*/true);
    case ID_LIST_CROP: return removeOrCropItems(/*remove=*/false);
    case ID_LIST_SEND_TO_MIX:
      requests_.mixFromRecords(selection(), MixSeedKind::songs);
      return list_.selectAll(false);
    case ID_LIST_RESET_STATUS:
      context_.engine.resetSongStatus(selection());
      return showProcessingState();
    case ID_LIST_IGNORE_DUPLICATE:
      // The engine is told first, because the removal takes away the rows that selection() reads.
      context_.engine.ignoreDuplicate(selection());
      return removeOrCropItems(/*remove=*/true);
    case ID_LIST_REPLACE_ARTIST: return editMix(&EngineInterface::replaceArtist);
    case ID_LIST_REPLACE_ALBUM: return editMix(&EngineInterface::replaceAlbum);
    case ID_LIST_REPLACE_SONG: return editMix(&EngineInterface::replaceSong);
    case ID_LIST_MORE_LIKE: return editMix(&EngineInterface::moreLikeThis);
    case ID_LIST_LESS_LIKE: return editMix(&EngineInterface::lessLikeThis);
    default: return;
  }
}

std::vector<ItemRecord> MainView::selection() const {
  return mixList_.getSelectedRecords(list_.selectedRows());
}

void MainView::playOrEnqueue(PlayMode mode, bool wholeList) const {
  const Host& host = context_.host;
  if (!wholeList) return host.sendToPlayer(selection(), mode);

  const std::vector<int> rows = list_.selectedRows();
  host.sendToPlayer(mixList_.shownRecords(), mode);
  // Row numbers fit here because the whole list was sent: with rows 4 and 7 selected, playback
  // starts from row 4. With no selection the start is left to the player.
  if (mode == PlayMode::play && !rows.empty()) host.playFrom(rows.front());
}

void MainView::removeOrCropItems(bool remove) {
  if (remove) {
    mixList_.remove(list_.selectedRows());
  } else {
    mixList_.crop(list_.selectedRows());
  }
  // Nothing is left to show or select, so the view is set up anew.
  if (mixList_.shownRecords().empty()) return showNewList();
  showRows();
  // After a crop the remaining rows are the ones that were selected, so they are selected again.
  // After a removal the selection is cleared, lest it fall on rows that moved up.
  list_.selectAll(!remove);
}

void MainView::shuffleMix() {
  // reorder() returns how many songs were not analysed; those stand at the end, and the user is
  // told.
  const int unanalysed = mixList_.reorder(
      context_.engine.orderSongs(pathsOf(mixList_.shownRecords()), kNearestNeighbourOrder));
  showRows();
  if (unanalysed == 1) {
    context_.host.showMessage("1 track was not analyzed, and was placed at the end.");
  } else if (unanalysed > 1) {
    context_.host.showMessage(formatThousands(unanalysed) +
                              " tracks were not analyzed, and were randomly shuffled at the end.");
  }
}

void MainView::editMix(MixEdit edit) {
  (context_.engine.*edit)(selection());
  requests_.remixShownList();
}

void MainView::pressProcessingButton() {
  // Until the welcome is done with, the button opens the wizard instead of starting a run
  // directly.
  if (context_.settings().showWelcome) {
    wizard_.welcomeWizard({}, nullptr);
  } else {
    processing_.startOrSuspendProcessing();
  }
}

}  // namespace velmora
