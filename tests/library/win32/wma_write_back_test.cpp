/*
 * Saves an empty WMA file, stores a song's data in it and checks that a second library reads the
 * same data back.
 */
#include "../write_back_fixture.h"
#include "standins/wmvcore/media_file.h"

namespace velmora {
namespace {

using WmaWriteBack = WriteBackFixture;

TEST_F(WmaWriteBack, AFreshLibraryLearnsTheSongFromItsAttributes) {
  ASSERT_TRUE(standin::MediaFile().save(folder_.path(L"a.wma")));
  expectAFreshLibraryToLearnTheSong(L"a.wma");
}

}  // namespace
}  // namespace velmora
