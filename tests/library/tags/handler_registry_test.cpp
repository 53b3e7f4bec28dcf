/*
 * Checks how a path leads to a file type handler and what tags such a handler opens. The fixture
 * registers the WMA and Wave handlers, and the tests look them up by extension or open tags
 * through openTagsForFile.
 */
#include "library/tags/handler_registry.h"

#include "library/tags/wave/wave_handler.h"
#include "library/tags/wma/wma_handler.h"
#include "song_fixture.h"
#include "support/scoped_handlers.h"

namespace velmora {
namespace {

class Handlers : public SongFixture {
 protected:
  // Members are constructed before this body runs, so scope_ is already in place when the handlers
  // are registered.
  Handlers() {
    registerWmaLoader();
    registerWaveLoader();
  }

  ScopedHandlers scope_;
};

TEST_F(Handlers, AreChosenByExtensionInAnyCase) {
  const std::pair<std::wstring_view, std::wstring_view> cases[] = {
      {L"a.wav", L"Wave"}, {L"a.WAVE", L"Wave"}, {L"SONG.WMA", L"WMA"}, {L"clip.Asf", L"WMA"},
      {L".wav", L""},      {L".wave", L""},      {L"x.wmv", L""},       {L"", L""}};
  // A bare extension such as ".wav" finds no handler, since a name has to come before the dot.
  for (const auto& [path, name] : cases) {
    const FileTypeHandler* handler = findFileTypeHandler(path);
    EXPECT_EQ(handler ? handler->getName() : L"", name) << std::wstring(path);
  }
  // Null means that no handler claims the extension. A missing file of a known type gives an empty
  // reader instead.
  EXPECT_EQ(openTagsForFile(L"x.wmv", false), nullptr);
}

TEST_F(Handlers, GiveEmptyTagsThatCannotBeSavedForAMissingFile) {
  for (const auto& [name, kind] : {std::pair(L"a.wav", TagKind::id3), {L"a.wma", TagKind::wma}}) {
    const auto tags = openTagsForFile(folder_.path(name), false);
    ASSERT_NE(tags, nullptr);
    EXPECT_EQ(tags->kind(), kind);
    EXPECT_EQ(tags->getTitle(), L"");
    EXPECT_FALSE(tags->hasAnalysisData());
    // Only the ID3 form reports a separator between description and data; the WMA form does not,
    // even when there is no data.
    EXPECT_EQ(tags->getAnalysisData().separator, kind == TagKind::id3);
    // Both kinds fail to save, but each with its own status, so callers cannot test for just one
    // of them.
    EXPECT_EQ(tags->save(false),
              kind == TagKind::id3 ? SaveStatus::cannotOpen : SaveStatus::writeFailed);
  }
}

}  // namespace
}  // namespace velmora
