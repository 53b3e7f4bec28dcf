/*
 * Captures the log to check line breaks, encoding, times, levels and writing from several threads,
 * and then the exception trap that reports there.
 */
#include "core/log.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>
#include <vector>

#include "core/error.h"
#include "core/trap.h"
#include "support/captured_log.h"

namespace velmora {
namespace {

TEST(Log, WritesAnsiLines) {
  const CapturedLog log;
  logMessage(kLogNoTime, L"caf\u00e9");
  // The wide form adds a break even after one, which leaves an empty line; the narrow form adds it
  // only where it is missing.
  logMessage(kLogNoTime, L"wide\n");
  logMessageNarrow(kLogNoTime, "narrow");
  logMessageNarrow(kLogNoTime, "own break\n");
  EXPECT_EQ(log.text(), "caf\xe9\nwide\n\nnarrow\nown break\n");
}

TEST(Log, PutsTheLocalTimeOnALineOfItsOwn) {
  const CapturedLog log;
  const std::time_t when = 1'234'567'890;
  logMessage(when, L"then");
  // The text from ctime ends in a line break, so the message starts the next line, after a space.
  const std::string first = std::string(std::ctime(&when)) + " then\n";
  EXPECT_EQ(log.text(), first);

  logMessage(kLogNow, L"now");
  // Skips the 24 characters of the current time, which cannot be known ahead.
  EXPECT_EQ(log.text().substr(first.size() + 24), "\n now\n");
}

TEST(Log, DebugLinesNeedLevelOne) {
  for (const int level : {0, 1}) {
    const CapturedLog log(level);
    logDebug("detail");
    EXPECT_EQ(log.text(), level == 0 ? "" : "detail\n");
  }
}

TEST(Log, LinesOfSeveralThreadsAreWholeAndNoneIsLost) {
  const CapturedLog log;
  std::vector<std::jthread> threads(4);
  for (auto& thread : threads) {
    thread = std::jthread([] {
      for (int i = 0; i < 25; ++i) logMessage(L"one whole line");
    });
  }
  // Destroying a jthread joins it, so the writing is over before the log is read.
  threads.clear();

  std::string expected;
  for (int i = 0; i < 100; ++i) expected += "one whole line\n";
  EXPECT_EQ(log.text(), expected);
}

TEST(Trap, ReportsWhateverIsThrownAndNothingElse) {
  const CapturedLog log;
  EXPECT_TRUE(trapExceptions(L"quiet", [] {}));
  EXPECT_EQ(trapExceptions(L"quiet", -1, [] { return 7; }), 7);
  EXPECT_FALSE(trapExceptions(L"flush", [] { throw 42; }));
  EXPECT_EQ(trapExceptions(L"go-1", -1, []() -> int { throw KestravError("corrupt"); }), -1);
  // The reports carry the name given to the trap, not the text of the exception.
  EXPECT_EQ(log.text(), "Trapped exception in flush\nTrapped exception in go-1\n");
}

}  // namespace
}  // namespace velmora
