/*
 * Sends engine statuses from a worker thread and counts what reaches the listener once this
 * thread, in the part of the window thread, dispatches its messages. Reports must be merged on the
 * way and must not wait for the window.
 */
#include "plugin/processing/engine_reports.h"

#include <gmock/gmock.h>

#include <thread>

namespace velmora {
namespace {

class Reports : public testing::Test {
 protected:
  Reports() {
    reports_.setListener({[this] { ++changes_; },
                          [this](bool serverUnavailable) { ends_.push_back(serverUnavailable); }});
  }

  // Dispatches this thread's messages for that long.
  void runWindowThread(std::chrono::milliseconds time) {
    // The delayed quit message makes `GetMessageW` return 0, which ends the loop below.
    windowThread_.post([] { PostQuitMessage(0); }, time);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
  }

  WindowThread windowThread_;
  EngineReports reports_{windowThread_};
  int changes_ = 0;
  std::vector<bool> ends_;
};

TEST_F(Reports, AFloodOfChangesBecomesOneAndNeverHoldsTheWorkerUp) {
  for (const int expected : {1, 2}) {
    // The join comes before any message is dispatched, so a callback that waited for the window
    // thread would hang here. The second round shows that a delivered change makes way for a new
    // one.
    std::thread([this] {
      for (int song = 0; song < 100'000; ++song)
        reports_.serverStatusCallback(EngineStatus::songAdded);
    }).join();
    runWindowThread(std::chrono::milliseconds(300));
    EXPECT_EQ(changes_, expected);
  }
}

TEST_F(Reports, AnUnavailableServerIsToldOnceAtTheEndOfItsRun) {
  for (const auto status : {EngineStatus::serverUnavailable, EngineStatus::serverUnavailable,
                            EngineStatus::processingFinished, EngineStatus::processingFinished}) {
    reports_.serverStatusCallback(status);
  }
  runWindowThread({});
  // The first end carries the news and clears it, so the second run ends with false.
  EXPECT_THAT(ends_, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace velmora
