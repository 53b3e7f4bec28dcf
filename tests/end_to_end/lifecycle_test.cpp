/*
 * Checks that the plug-in can be loaded, stopped and unloaded without leaving threads, windows or
 * its module behind, even when the host quits it at an awkward moment. Some tests go through the
 * player's controls; others call the plug-in's entry points directly on the host, and look at the
 * state before and after within one call.
 */
#include <windows.h>

#include <tlhelp32.h>

#include "end_to_end/plugin_fixture.h"

namespace velmora::standin {
namespace {

int threadCount() {
  // The snapshot holds the threads of the whole system, whatever process id is passed, so they are
  // filtered by owner below.
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  int count = 0;
  THREADENTRY32 entry{.dwSize = sizeof entry};
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    count += entry.th32OwnerProcessID == GetCurrentProcessId();
  }
  CloseHandle(snapshot);
  return count;
}

// The message-only windows whose procedure lies in the plug-in.
int windowsRunBy(const PluginModule& plugin) {
  int count = 0;
  // Passing the last window found makes the search go on behind it, until null ends the loop.
  for (HWND window = nullptr; (window = FindWindowExA(HWND_MESSAGE, window, nullptr, nullptr));) {
    MEMORY_BASIC_INFORMATION code{};
    VirtualQuery(pointerFrom<void>(GetWindowLongPtrW(window, GWLP_WNDPROC)), &code, sizeof code);
    // For code in a loaded module, AllocationBase is the address where the module begins, which is
    // also the value of its instance handle.
    count += code.AllocationBase == plugin.header().moduleInstance;
  }
  return count;
}

using Lifecycle = PluginFixture;

TEST_F(Lifecycle, TwentyRoundsLeaveNothingBehind) {
  const auto round = [&] {
    startWithMix();
    // Starts a run, so that the player is torn down with work under way.
    player().click(player().view(), IDC_VIEW_PROCESSING);
    player_.reset();
    EXPECT_EQ(GetModuleHandleA("ml_zelka.dll"), nullptr);
  };
  round();  // the system starts threads of its own
  // Taken after one full round, so that threads which the system keeps are part of the baseline.
  // The loop below starts at 1, for twenty rounds in all.
  const int threads = threadCount();
  for (int i = 1; i < 20; ++i) round();
  // Threads may take a moment to disappear after the unload, so the count is polled.
  waitUntil("the threads to be gone", [&] { return threadCount() <= threads; });
}

TEST_F(Lifecycle, QuitClosesTheWindowsThatTheHostLeftOpen) {
  startWithMix();
  const HWND view = player().view();
  const HWND page = player().openPreferences();
  // Typed but not confirmed; quitting must still save it, as checked below.
  setControlText(page, IDC_PREFS_SIZE, "9");
  player().call([](Host& host) {
    EXPECT_EQ(host.library().skinnedLists(), 1);

    EXPECT_EQ(windowsRunBy(host.plugin()), 1);
    host.plugin().header().quit();
    EXPECT_EQ(host.library().skinnedLists(), 0);
    EXPECT_EQ(windowsRunBy(host.plugin()), 0);
  });
  EXPECT_FALSE(IsWindow(view) || IsWindow(page));
  EXPECT_EQ(home_.setting("mixSize"), "9");
  EXPECT_EQ(player().songStatus(collection().front().file), "");
}

TEST_F(Lifecycle, TheHostMayQuitAndUnloadFromInsideTheWizard) {
  // A copy, because this keeps the module loaded for good.
  const std::string copy = besideProgram("ml_pinned.dll");
  ASSERT_TRUE(CopyFileA(HostOptions{home_}.plugin.c_str(), copy.c_str(), FALSE));
  player_.emplace(HostOptions{.home = home_, .database = collection(), .plugin = copy});
  player().sendRecords({collection().front()});
  player().waitForDialogWith(IDC_WELCOME_NEXT);

  player().call([&](Host& host) {
    // Both calls happen while the wizard is open, so its code is still to be returned to after the
    // module reference is released.
    host.plugin().header().quit();
    FreeLibrary(host.plugin().header().moduleInstance);
  });
  player().waitUntilIdle();
  EXPECT_EQ(player().dialogWith(IDC_WELCOME_NEXT), nullptr);
  // An unfinished wizard must come back at the next start.
  EXPECT_EQ(home_.setting("showWelcome"), "1");
}

TEST_F(Lifecycle, MessagesMeantForOthersAreLeftAlone) {
  startProcessed();
  player().call([](Host& host) {
    const PluginModule& plugin = host.plugin();
    const auto ours = LibraryWindow::kPluginItem;
    HostRecords records({collection().front()});
    // One past the plug-in's own item, so the request is for another's view and must yield no
    // window.
    EXPECT_EQ(plugin.send(PluginMessage::createView, ours + 1, numberFrom(host.handle())), 0);
    EXPECT_EQ(plugin.send(PluginMessage::sendToChosen, 0, numberFrom(&records.list()), 42), 0);
    EXPECT_EQ(plugin.send(PluginMessage::canDropItems, ours, 0), kDropAllowed);
    EXPECT_EQ(plugin.send(PluginMessage::canDropItems, ours, 1), kDropRefused);
    EXPECT_EQ(plugin.send(static_cast<PluginMessage>(0x1FF), ours), 0);
  });
  EXPECT_EQ(player().view(), nullptr);
}

}  // namespace
}  // namespace velmora::standin
