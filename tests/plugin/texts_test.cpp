/*
 * Compares the plug-in's user-visible texts with exact strings: the status line, the address of
 * the ideas page and the about box. They are built from plain values, so no engine or window is
 * needed. The cases cover singular and plural, digit grouping, and parts left out when there is
 * nothing to say.
 */
#include "plugin/mixing/texts.h"

#include <gmock/gmock.h>

#include "plugin/processing/status_line.h"
#include "plugin/tree/tree_menu.h"

namespace velmora {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

TEST(Texts, TheStatusLineTellsTheMostPressingThing) {
  const ProcessingState idle;
  const ProcessingState running{.processingRunning = true};
  // The flags are given in rising priority: each further one that is set replaces the message of
  // those before it. From the second flag on, the 9 tracks still to verify are no longer
  // mentioned.
  const struct {
    ProcessingState state;
    int mixable;
    int toVerify;
    const char* text;
  } cases[] = {
      {idle, 1, 0, "1 track is mixable"},
      {idle, 0, 1, "0 tracks are mixable -- 1 track left to validate"},
      {idle, 1234, 56, "1,234 tracks are mixable -- 56 tracks left to validate"},
      {running, 1234, 5678, "1,234 tracks are mixable -- Validating... 5,678 tracks left"},
      {running, 2, 0, "2 tracks are mixable -- Validating... "},
      {{true, true, false, false}, 2, 9, "2 tracks are mixable -- Processing library..."},
      {{true, true, true, false}, 2, 9, "2 tracks are mixable -- Synchronizing library..."},
      {{true, true, true, true}, 2, 9, "2 tracks are mixable -- Suspending processing..."},
  };
  for (const auto& c : cases) EXPECT_EQ(statusLineText(c.state, c.mixable, c.toVerify), c.text);
}

TEST(Texts, TheIdeasAddressEscapesWhatIsKnownAndSkipsTheRest) {
  // The title is in the address even when it is unknown; the artist and the data are left out.
  EXPECT_TRUE(buildIdeasUrl({}, "").ends_with(L"/winamp?title=&v=1"));

  std::string title = "Rock & Roll";
  std::string artist = "Bj\xF6rn";
  const std::wstring address =
      buildIdeasUrl({.title = title.data(), .artist = artist.data()}, "a+/=");
  // The artist's byte F6 is escaped as it stands, without a conversion to UTF-8, and a space
  // becomes a plus sign.
  EXPECT_EQ(address.substr(address.find(L'?')),
            L"?title=Rock+%26+Roll&artist=Bj%f6rn&data=a%2b%2f%3d&v=1");
}

TEST(Texts, TheAboutBoxCountsACollectionIfThereIsOne) {
  EXPECT_THAT(aboutText({}), Not(HasSubstr("tracks")));
  // No tracks need validation here, so the ready line has no bracket.
  EXPECT_THAT(aboutText({.total = 2000, .analysed = 1500, .unanalyzable = 2}),
              EndsWith("\nTotal tracks: 2,000\nReady tracks: 1,500\nUnanalyzable tracks: 2\n"));
  // One track "needs" and three "need" validation.
  EXPECT_THAT(aboutText({9, 5, 1, 0}), HasSubstr("Ready tracks: 5 (1 needs validation)\n"));
  EXPECT_THAT(aboutText({9, 5, 3, 0}), HasSubstr("Ready tracks: 5 (3 need validation)\n"));
}

}  // namespace
}  // namespace velmora
