/*
 * Runs the fuzz targets as ordinary tests, without a fuzzer. One test feeds them their own seeds,
 * the other the files kept in a findings folder named after each target. Both count what they ran,
 * so that a test with nothing to do fails instead of passing.
 */
#include <gtest/gtest.h>

#include "core/files/path.h"
#include "core/text/encoding.h"
#include "fuzz/fuzz_target.h"
#include "platform/file_system.h"
#include "support/project_folders.h"
#include "support/test_files.h"

// An outsized allocation is a fault here as it is in ./fuzz.
// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=64"; }

namespace velmora {
namespace {

TEST(Replay, SeedsPassWholeAndCutShort) {
  for (const FuzzTarget* target : fuzzTargets()) {
    int number = 0;
    for (const std::string& seed : target->makeSeeds()) {
      SCOPED_TRACE(testing::Message() << target->name << ", seed " << ++number);
      EXPECT_LE(seed.size(), target->maxInputSize);
      EXPECT_NO_THROW(target->run(seed));
      // Half a seed begins well and then breaks off, which takes a target into its handling of
      // input that ends early.
      EXPECT_NO_THROW(target->run(seed.substr(0, seed.size() / 2)));
    }
    EXPECT_GT(number, 0) << target->name;
  }
}

TEST(Replay, InputsThatOnceFoundAFaultPass) {
  int replayed = 0;
  for (const FuzzTarget* target : fuzzTargets()) {
    const std::wstring folder =
        utf8ToWide(kSourceFolder) + L"/tests/fuzz/findings/" + utf8ToWide(target->name);
    // A target without a findings folder has nothing to replay, so a listing that fails counts as
    // empty.
    for (const FolderEntry& entry : listFolder(folder).value_or(std::vector<FolderEntry>())) {
      const std::wstring path = joinPath(folder, entry.name);
      EXPECT_NO_THROW(target->run(readTextFile(path))) << wideToUtf8(path);
      ++replayed;
    }
  }
  // Counted over all targets, since a single one may have no findings; a wrong folder name would
  // leave the total at zero.
  EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace velmora
