/*
 * Walks a new user through the welcome wizard and the first processing run, including the ways to
 * break off: cancelling, suspending and quitting. The tests press real buttons and read back
 * statuses, messages and saved settings. A lookup server told to stall holds a run at a known
 * point, so that an interruption falls inside it rather than after it. Settings and faults are put
 * in place before the player starts, and a second start on the same home shows what was saved.
 */
#include <windows.h>

#include <commctrl.h>

#include "end_to_end/plugin_fixture.h"

namespace velmora::standin {
namespace {

using testing::StartsWith;

class FirstRun : public PluginFixture {
 protected:
  // Waits for a dialog that has the button, so a test can press its way from page to page without
  // waiting in between.
  void press(int button) { player().click(player().waitForDialogWith(button), button); }

  void pressProcessingButton() { player().click(player().openView(), IDC_VIEW_PROCESSING); }

  // Leaves the wizard on its second page, in a pass that waits for the server.
  void startStalledPass(const LookupServer& server) {
    // The fault is set before the player starts, so that no lookup can slip through and let the
    // pass finish.
    server.setFault("stall");
    useServer(server);
    start();
    pressProcessingButton();
    press(IDC_WELCOME_NEXT);
    press(IDC_START_START);
    waitForStatus("Processing library...");
    const HWND bar = control(player().dialogWith(IDC_START_PROGRESS), IDC_START_PROGRESS);
    // At 50 the pass is under way but held by the server, so callers can interrupt it without
    // racing against its end.
    waitUntil("half the progress bar", [&] { return SendMessageA(bar, PBM_GETPOS, 0, 0) == 50; });
  }

  // With the wizard done, against a server that never answers.
  void startWithStalledServer(const LookupServer& server,
                              std::vector<Track> database = collection()) {
    server.setFault("stall");
    useServer(server);
    home_.setSetting("showWelcome", "0");
    start(std::move(database));
  }

  // Asks the player about each song of the collection, so it can be called while a run is going
  // on; a full run reaches 13 of the 14.
  int analysedSongs() {
    return static_cast<int>(std::ranges::count_if(
        collection(), [&](const Track& song) { return isMixable(player(), song.file); }));
  }
};

TEST_F(FirstRun, TheWizardLeadsToAProcessedCollection) {
  start();
  player().openView();
  EXPECT_EQ(viewText(IDC_VIEW_PROCESSING), "Start Processing");
  EXPECT_EQ(viewText(IDC_VIEW_STATUS), "0 tracks are mixable");

  // This request opens the wizard, and is answered only after the last page is closed.
  player().sendRecords({collection().front()});
  press(IDC_WELCOME_NEXT);
  press(IDC_START_START);
  const HWND lastPage = player().waitForDialogWith(IDC_FINISH_ENJOY);
  // No song is ready yet, as the analysis goes on after the wizard; hence the plain OK and the
  // message about the unanalysed track.
  EXPECT_THAT(controlText(lastPage, IDC_FINISH_READY), StartsWith("0 of your tracks are ready"));
  EXPECT_EQ(controlText(lastPage, IDC_FINISH_ENJOY), "OK");
  EXPECT_EQ(home_.setting("showWelcome"), "0");
  press(IDC_FINISH_ENJOY);
  EXPECT_THAT(nextMessage(), StartsWith("This track has not been analyzed yet.\nSelect"));
  player().waitUntilIdle();

  waitForProcessing(player());
  EXPECT_EQ(viewText(IDC_VIEW_STATUS), "13 tracks are mixable");
  EXPECT_EQ(viewText(IDC_VIEW_PROCESSING), "Resume Processing");
  EXPECT_EQ(player().songStatus(collection().front().file), "Analyzed");
  EXPECT_EQ(player().songStatus(brokenSong().file), "Unanalyzable");
  EXPECT_EQ(player().songStatus("C:\\elsewhere.wav"), "Unknown");
}

TEST_F(FirstRun, SongsThatTheServerKnowsAreMixedRightAfterTheWizard) {
  const LookupServer server;
  useServer(server);
  start();
  startProcessing(player());
  waitForProcessing(player());
  player().quit();

  // With the local cache gone, the results of the first run can come back only through the server.
  ASSERT_TRUE(DeleteFileA(home_.cachePath().c_str()));
  // Completing the wizard sets this to 0, so it is put back for the wizard to show again.
  home_.setSetting("showWelcome", "1");
  start();
  player().sendRecords({collection().front()});
  press(IDC_WELCOME_NEXT);
  press(IDC_START_START);
  EXPECT_EQ(controlText(player().waitForDialogWith(IDC_FINISH_ENJOY), IDC_FINISH_ENJOY), "Enjoy");
  press(IDC_FINISH_ENJOY);
  player().waitUntilIdle();
  EXPECT_EQ(titles().size(), kMixSize);
}

// Cancels once on each page. Neither may mark the wizard as done, so the setting is still 1 after
// quit.
TEST_F(FirstRun, ACancelledWizardComesBack) {
  start();
  player().sendRecords({collection().front()});
  player().click(player().waitForDialogWith(IDC_WELCOME_NEXT), IDCANCEL);
  player().waitUntilIdle();
  EXPECT_EQ(player().view(), nullptr);

  pressProcessingButton();
  press(IDC_WELCOME_NEXT);
  press(IDC_START_CANCEL);
  player().waitUntilIdle();
  EXPECT_EQ(viewText(IDC_VIEW_PROCESSING), "Start Processing");
  player().quit();
  EXPECT_EQ(home_.setting("showWelcome"), "1");
}

TEST_F(FirstRun, AnInterruptedPassDoesNotCountAsDone) {
  const LookupServer server;
  startStalledPass(server);
  press(IDC_START_CANCEL);
  // Cancelling stops the run first; the question is answered once it has ended.
  waitForProcessing(player());
  press(IDC_CONFIRM_YES);
  player().waitUntilIdle();
  EXPECT_EQ(viewText(IDC_VIEW_PROCESSING), "Start Processing");
  player().quit();
  EXPECT_EQ(home_.setting("showWelcome"), "1");
}

TEST_F(FirstRun, ThePassResumesWhenTheUserThinksBetterOfCancelling) {
  const LookupServer server;
  startStalledPass(server);
  press(IDC_START_CANCEL);
  waitForProcessing(player());
  // Lifted after the stalled run has ended and before the answer, so the resumed pass gets
  // through. The count taken next makes any later request proof that the pass went on.
  server.setFault("none");
  const int requestsBefore = server.counts().tunnelRequests;
  press(IDC_CONFIRM_NO);
  player().waitForDialogWith(IDC_FINISH_ENJOY);
  EXPECT_GT(server.counts().tunnelRequests, requestsBefore);
  EXPECT_EQ(home_.setting("showWelcome"), "0");
}

TEST_F(FirstRun, ProcessingIsSuspendedAndResumed) {
  const LookupServer server;
  startWithStalledServer(server);
  pressProcessingButton();
  waitForStatus("Validating... 14 tracks left");
  player().sendRecords({collection().front()});
  EXPECT_THAT(nextMessage(), StartsWith("This track has not been analyzed yet.\nPlease use"));

  pressProcessingButton();
  waitForProcessing(player());
  // No answer came from the server, so all 14 songs are still waiting.
  EXPECT_EQ(viewText(IDC_VIEW_STATUS), "0 tracks are mixable -- 14 tracks left to validate");
  EXPECT_EQ(viewText(IDC_VIEW_PROCESSING), "Resume Processing");

  server.setFault("none");
  pressProcessingButton();
  waitForProcessing(player());
  EXPECT_EQ(analysedSongs(), kMixableSongs);
}

TEST_F(FirstRun, SuspendingDuringTheSynchronisationEndsTheRun) {
  const LookupServer server;
  startWithStalledServer(server, generateTracks(20'000));
  // Both clicks are sent within one call, so the second follows at once, while 20,000 songs are
  // still being synchronised.
  player().act([view = player().openView()](Host&) {
    for (int click = 0; click < 2; ++click) SendMessageA(view, WM_COMMAND, IDC_VIEW_PROCESSING, 0);
  });
  waitUntil(
      "the end of the run", [&] { return !isProcessing(player().view()); },
      std::chrono::seconds(20));
  // The last song of the list was never reached, so the run stopped in the synchronisation.
  EXPECT_EQ(player().songStatus(generateTracks(20'000).back().file), "Unknown");
}

TEST_F(FirstRun, QuittingDuringProcessingKeepsWhatWasDone) {
  home_.setSetting("processorUse", "2");
  start();
  startProcessing(player());
  // waitUntil hands back the first count that is not zero, the least that must survive the quit.
  const int before = waitUntil("an analysed song", [&] { return analysedSongs(); });
  player().quit();

  home_.setSetting("processorUse", "0");
  start();
  // More songs may finish between the count and the quit, so this is a lower bound.
  EXPECT_GE(analysedSongs(), before);
  // Shows that the quit fell before the end; otherwise the resumed run would have nothing left to
  // prove.
  EXPECT_LT(analysedSongs(), kMixableSongs);
  startProcessing(player());
  waitForProcessing(player());
  EXPECT_EQ(analysedSongs(), kMixableSongs);
}

TEST_F(FirstRun, QuittingDuringAStalledLookupNeitherWaitsForTheServerNorLosesTheLibrary) {
  const LookupServer server;
  startWithStalledServer(server);
  pressProcessingButton();
  waitUntil("a lookup", [&] {
    const auto counts = server.counts();
    return counts.directRequests + counts.tunnelRequests > 0;
  });

  constexpr std::chrono::seconds kNetworkTimeOut{30};
  const auto before = std::chrono::steady_clock::now();
  player().quit();
  // The limit is 15 seconds, half the time-out, so a quit that sat out the lookup would fail.
  EXPECT_LT(std::chrono::steady_clock::now() - before, kNetworkTimeOut / 2);

  start();
  // A lost library would not know the song; this status shows that it was kept, still unanalysed.
  EXPECT_EQ(player().songStatus(collection().front().file), "To be analyzed");
}

}  // namespace
}  // namespace velmora::standin
