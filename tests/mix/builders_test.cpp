/*
 * Checks the builders of journeys, transitions and item mixes, the search for similar artists and
 * albums, and the marking of duplicate recordings. Most songs are placed at a position on a line,
 * so the expected neighbours follow from plain subtraction, and positionsOf turns a mix back into
 * those numbers. The group tests share one library of well separated clusters.
 */
#include <gmock/gmock.h>

#include "mix/builders/duplicate_marks.h"
#include "mix/builders/item_mix.h"
#include "mix/builders/journey_mix.h"
#include "mix/builders/similar_groups.h"
#include "mix/builders/transition_mix.h"
#include "mix/distances/distance.h"
#include "mix/mix_fixtures.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Journey, PassesThroughItsSeedsFromFirstToLast) {
  Library library;
  const Songs line = addLine(library, 300);
  const Songs seeds = {line[0], line[150], line[299]};

  // Of 40 tracks, the stops get 37 / 4, then 29 / 3, then the 21 that are left.
  const Songs journey = makeJourneyMix(library, seeds, {{{40}}});
  // Each share starts from the open places less the seeds still to come: 40 - 3, 31 - 2 and 22 -
  // 1. That gives 9 + 9 + 21 = 39 tracks, one short of 40. The middle seed lies in the centre of
  // its nine, at 9 + 4, and the last seed ends the list.
  ASSERT_EQ(journey.size(), 39u);
  EXPECT_THAT((Songs{journey[0], journey[9 + 4], journey[38]}), seeds);
  EXPECT_THAT(positionsOf({journey.begin(), 9}), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));

  // With as many tracks as seeds, no room is left for others.
  EXPECT_EQ(makeJourneyMix(library, seeds, {{{3}}}), seeds);
  EXPECT_THAT(positionsOf(makeJourneyMix(library, Songs{line[0]}, {{{2}}})), ElementsAre(0, 1));
  EXPECT_THAT(makeJourneyMix(library, {}, {{{2}}}), IsEmpty());
}

TEST(Transition, WalksThroughEvenlySpacedPoints) {
  Library library;
  const Songs line = addLine(library, 101);
  EXPECT_THAT(positionsOf(makeTransitionMix(library, Songs{line[0], line[100]}, {{5}})),
              ElementsAre(0, 25, 50, 75, 100));
  // The four steps are shared equally between the two legs, whatever their length: 0 to 100 goes
  // by 50, and 100 back to 20 goes by 40.
  EXPECT_THAT(positionsOf(makeTransitionMix(library, Songs{line[0], line[100], line[20]}, {{5}})),
              ElementsAre(0, 50, 100, 60, 20));
  // A lone seed has no way to go, so it stays alone although five tracks are asked for.
  EXPECT_THAT(positionsOf(makeTransitionMix(library, Songs{line[7]}, {{5}})), ElementsAre(7));
  EXPECT_THAT(makeTransitionMix(library, {}, {{5}}), IsEmpty());
}

TEST(Transition, EndsOnItsSeedEvenWithinTheArtistGap) {
  Library library;
  addSongAt(library, 50, {.artist = L"Ann"});
  const Songs seeds = {addSongAt(library, 0), addSongAt(library, 100, {.artist = L"Ann"})};
  // Both songs by Ann end up side by side despite a gap of 2, because the last seed keeps its
  // place in any case.
  EXPECT_THAT(positionsOf(makeTransitionMix(library, seeds, {{3}, {2}})), ElementsAre(0, 50, 100));
}

// Four artists, each with one album of six songs around 0, 1000, 3000 and 7000.
class Groups : public testing::Test {
 protected:
  Groups() {
    for (const int centre : {0, 1000, 3000, 7000}) {
      const std::wstring name = std::to_wstring(centre);
      for (int i = 0; i < 6; ++i) addSongAt(library, centre + i, {.artist = name, .album = name});
    }
    // This song lies close to the group at 3000, yet its artist must not appear among the similar
    // ones: nine are asked for and only three come back.
    addSongAt(library, 2900, {.artist = L"No profile", .album = L"No profile"});
    library.updateStatistics();
  }

  Library library;
  // These references are bound while the library is still empty and show what the constructor adds
  // later, so library must be declared before them.
  const std::vector<Artist*>& artists = library.artists();
  const std::vector<Album*>& albums = library.albums();
};

TEST_F(Groups, SimilarArtistsAndAlbumsComeNearestFirst) {
  EXPECT_THAT(findSimilarArtists(library, *artists[0], 9),
              testing::UnorderedElementsAre(artists[1], artists[2], artists[3]));
  EXPECT_THAT(findSimilarAlbums(library, *albums[0], 1), ElementsAre(albums[1]));

  Library plain;
  const Songs line = addLine(plain, 30);
  // Seen from the second list, the nearest songs are 1, 3 and 9 away; seen from the first, 1 and
  // 3. The result is the distance for 3, neither the smallest nor the largest gap.
  EXPECT_EQ(songListDistance(Songs{line[0], line[20]}, Songs{line[1], line[17], line[29]}, 20),
            analysisDistanceSquared(*line[17], *line[20]));
  EXPECT_EQ(songListDistance(Songs{line[0]}, {}, 20), kMissingProfileDistance);
  EXPECT_EQ(songListDistance({}, Songs{line[0]}, 20), kMissingProfileDistance);
}

TEST_F(Groups, ItemMixesDrawFromTheAddedCollections) {
  ItemMixContext context(library);
  context.addKind(ItemCollection::albums);
  context.addKind(ItemCollection::extraArtists);
  context.addKind(ItemCollection::artists);

  const auto items = context.mixFromSeeds(asItems(std::vector{artists[2]}), 0, 4, true);
  // The group at 1000 is 2000 away from the seed at 3000, the one at 7000 is 4000 away, so index 1
  // follows index 2. An album and its artist hold the same songs and tie; the album, whose kind
  // was added first, leads.
  EXPECT_THAT(items, ElementsAre(albums[2], artists[2], albums[1], artists[1]));
  EXPECT_THAT(collectObjectsOfKind<Artist>(items), ElementsAre(artists[2], artists[1]));

  // Either album is right, since each matches one of the two seeds exactly.
  context.explicitItems = asItems(albums);
  EXPECT_THAT(context.mixFromSeeds(asItems(std::vector{artists[0], artists[3]}), 0, 1, false),
              ElementsAre(testing::AnyOf(albums[0], albums[3])));
}

TEST(DuplicateMarks, KeepTheBestCopyOfEachRecording) {
  Library library;
  // Makes "Full" larger than the other albums, which decides recording 3 below.
  addSongAt(library, 20, {.album = L"Full"});
  auto add = [&, next = 0](int recording, const wchar_t* album, int bitrate = 128) mutable {
    return addSongAt(
        library, next++,
        {.album = album, .bitrate = bitrate, .fingerprint = makeFingerprint(recording)});
  };
  // The list is evaluated from left to right, so the counter in add gives positions in reading
  // order.
  const Songs songs = {add(1, L"Miscellaneous"), add(2, L"Full"),       add(1, L"Single"),
                       add(1, L"Miscellaneous"), add(2, L"Other", 320), add(3, L"Full"),
                       add(3, L"Short"),         add(4, L"Full"),       add(4, L"Own"),
                       add(5, L"Alone"),         addSongAt(library, 21)};
  songs[7]->artist()->serverId = 3799;
  songs[8]->artist()->serverId = 12;
  // True marks a copy to drop. Recording 1 keeps "Single" over "Miscellaneous", recording 2 the
  // higher bitrate even against the larger album, recording 3 the larger album. Recording 4 has
  // the same setup as 3, but the serverId values turn the choice round. A single copy and a song
  // without a fingerprint stay unmarked.
  EXPECT_THAT(markFingerprintDuplicates(songs),
              ElementsAre(true, true, false, true, false, false, true, true, false, false, false));
}

}  // namespace
}  // namespace velmora
