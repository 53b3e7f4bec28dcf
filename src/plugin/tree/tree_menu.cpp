/*
 * Shows the tree item's context menu and carries out the chosen command. The two problem lists
 * come from the engine and go to MixRequests for display, or give way to a message when they are
 * empty. The about text is put together from fixed lines and the engine's song counts.
 */
#include "plugin/tree/tree_menu.h"

#include "plugin/mixing/texts.h"
#include "plugin/resources/resource_ids.h"
#include "plugin/web_addresses.h"
#include "plugin/windows/menu.h"
#include "plugin/windows/message_box.h"
#include "plugin/windows/web_page.h"

namespace velmora {
namespace {

// Follows the number of ready tracks: 1 gives " (1 needs validation)", and 0 adds nothing.
std::string validationNote(int toVerify) {
  if (toVerify == 0) return "";
  return " (" + formatThousands(toVerify) + (toVerify == 1 ? " needs" : " need") + " validation)";
}

std::string statisticsText(const SongCounts& counts) {
  if (counts.total == 0) return "";
  return "\nTotal tracks: " + formatThousands(counts.total) +
         "\nReady tracks: " + formatThousands(counts.analysed) + validationNote(counts.toVerify) +
         "\nUnanalyzable tracks: " + formatThousands(counts.unanalyzable) + "\n";
}

const char* noDuplicatesText(const EngineInterface& engine) {
  // While the engine still has songs to process, an empty result is not final, so the text
  // suggests another try.
  return engine.needsProcessing()
             ? "No duplicate tracks detected - try again when validation is complete."
             : "No duplicate tracks detected.";
}

}  // namespace

void treeItemMenu(const PluginContext& context, MixRequests& requests, HWND owner) {
  EngineInterface& engine = context.engine;
  // Takes the songs by value, so that the list can be moved on to the request without a second
  // copy.
  const auto showProblems = [&](ItemRecords songs, MixListKind kind, const char* whenNone) {
    if (songs.empty()) {
      context.host.showMessage(whenNone);
    } else {
      requests.showRecordList(std::move(songs), kind);
    }
  };

  const Menu treeMenu(LoadMenuA(context.host.moduleInstance(), MAKEINTRESOURCEA(IDM_TREE_ITEM)));
  // A popup cannot be the top level of a menu resource, so the one to show is the first submenu.
  // treeMenu must outlive the call, as it owns that submenu.
  switch (chooseFromMenu(GetSubMenu(treeMenu.get(), 0), owner)) {
    case ID_TREE_HELP: openWebPage(kManualAddress, context.folders.dataFolder); break;
    case ID_TREE_CONFIGURE: context.host.openPrefsPage(); break;
    case ID_TREE_ABOUT:
      messageBox(owner, aboutText(engine.getCounts()), "About Velmora Mix");
      break;
    case ID_TREE_UNANALYZABLE:
      showProblems(engine.getUnanalyzableSongs(), MixListKind::unanalyzable,
                   "No unanalyzable tracks.");
      break;
    case ID_TREE_DUPLICATES:
      // The text for an empty result is worked out before the call, even when there are duplicates
      // to show.
      showProblems(engine.getDuplicateSongs(), MixListKind::duplicates, noDuplicatesText(engine));
      break;
    default: break;
  }
}

std::string aboutText(const SongCounts& counts) {
  return std::string(kPluginDescription) +
         "\nPlaylists that sound like the songs you pick.\n\n"
         "Copyright Korvanta. All rights reserved.\n"
         "Help and support: " +
         kWebSite + "\n" + statisticsText(counts);
}

}  // namespace velmora
