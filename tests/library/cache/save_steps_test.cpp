#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/files/file_io.h"
#include "core/text/encoding.h"
#include "platform/file_step_observer.h"
#include "support/cache_image.h"
#include "support/library_builder.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {
namespace {

// A library large enough to be written in several pieces, saved over an older cache while every
// step that the save takes on the disk is watched. The process or the machine may die at any of
// them, so before each, and after the last, the cache must be the old file or the new one.
class CacheSaveSteps : public testing::Test, FileStepObserver {
 protected:
  CacheSaveSteps() { library->setPath(cache); }

  // Saves over the old cache, refusing the step of that number, and tells whether the save says it
  // succeeded.
  bool save(std::optional<int> refused = std::nullopt) {
    writeFile(cache, oldBytes);
    library->markDirty();
    refused_ = refused;
    steps = 0;
    const ObservedFileSteps observed(*this);
    const bool saved = library->flush(true);
    EXPECT_TRUE(holdsOldOrNew()) << "after the save's last step";
    return saved;
  }

  bool holdsOldOrNew() const { return holds(oldBytes) || holds(newBytes); }
  bool holds(const Bytes& bytes) const { return readWholeFile(cache) == bytes; }

  TempDir dir;
  std::wstring cache = dir.path(L"default.zblib");
  std::unique_ptr<Library> library = generateLibrary(400);
  Bytes oldBytes = fullCache();
  Bytes newBytes = imageOf(*library);
  int steps = 0;

 private:
  bool allow(FileStep step, std::wstring_view path) override {
    EXPECT_TRUE(holdsOldOrNew()) << "before step " << steps << " (" << static_cast<int>(step) << " "
                                 << wideToUtf8(path) << ")";
    return steps++ != refused_;
  }

  std::optional<int> refused_;
};

TEST_F(CacheSaveSteps, EachStepFindsTheOldCacheOrTheNew) {
  ASSERT_TRUE(save());
  EXPECT_TRUE(holds(newBytes));
  // An open, several writes, a flush to the disk and a replace at least.
  EXPECT_GE(steps, 6);
}

TEST_F(CacheSaveSteps, AFailureAtAnyStepLeavesOneCacheWholeAndStandsInNoLaterSave) {
  int refused = 0;
  for (;; ++refused) {
    SCOPED_TRACE("step " + std::to_string(refused) + " refused");
    const bool saved = save(refused);
    if (steps <= refused) break;  // The save is over before that step.
    EXPECT_TRUE(!saved || holds(newBytes));
    ASSERT_TRUE(save());
    EXPECT_TRUE(holds(newBytes));
  }
  EXPECT_GE(refused, 6);
}

}  // namespace
}  // namespace velmora
