/*
 * Drives the mix states by hand, offering songs or items one at a time and checking which are
 * accepted, deferred or refused. Rejectors are added to a state first and are then consulted for
 * each offer, judging it against what the state has accepted so far. A deferred song waits in the
 * state and may come back at a later offer, so the order of the offers decides the result. The
 * last test covers turning a size limit into a number of songs.
 */
#include <gmock/gmock.h>

#include "mix/mix_fixtures.h"
#include "mix/state/artist_rejectors.h"
#include "mix/state/random_rejector.h"
#include "mix/state/song_rejectors.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(MixState, ASongThatDoesNotFitIsAMissAndTheTenthEndsTheMix) {
  Library library;
  Song& longSong = *addSongAt(library, 0, {.seconds = 100});
  Song& shortSong = *addSongAt(library, 1, {.seconds = 10});
  MixState state({2, MixSizeUnit::minutes});
  int heard = 0;
  state.addListener([&](MixState&, Song&) { ++heard; });

  EXPECT_TRUE(state.tryAdd(longSong));
  // The limit is 120 seconds and 100 are taken, so each repeat is a miss. Nine misses still return
  // true.
  for (int miss = 1; miss < 10; ++miss) EXPECT_TRUE(state.tryAdd(longSong));
  // 100 + 10 fits into 120. Accepting it does not reset the misses, so the next one is the tenth
  // and returns false.
  EXPECT_TRUE(state.tryAdd(shortSong));
  EXPECT_FALSE(state.tryAdd(longSong));
  EXPECT_THAT(state.accepted(), ElementsAre(&longSong, &shortSong));
  EXPECT_EQ(heard, 2);

  MixState noUnit({5, MixSizeUnit{3}});
  EXPECT_FALSE(noUnit.tryAdd(shortSong));
  EXPECT_TRUE(noUnit.accepted().empty());
}

TEST(MixState, ADeferredSongComesBackInPlaceOfALaterRejectedOne) {
  Library library;
  const Songs offers = {
      addSongAt(library, 0, {.artist = L"A"}), addSongAt(library, 1, {.artist = L"A"}),
      addSongAt(library, 2, {.artist = L"B"}), addSongAt(library, 3, {.artist = L"B"}),
      addSongAt(library, 4, {.artist = L"A"}), addSongAt(library, 5, {.artist = L"B"})};
  MixState state({10});
  addStandardRejectors(state, 0, {1});
  state.tryAddAll(offers);
  // Song 1 waits because it follows song 0 by the same artist. When 3 is refused after 2, song 1
  // takes its place; 3 then returns in place of 4, and 4 in place of 5.
  EXPECT_THAT(positionsOf(state.accepted()), ElementsAre(0, 2, 1, 3, 4));
  EXPECT_FALSE(state.defer(*offers[0], true));
}

TEST(ArtistGap, IsPacedOutByTheCandidatesOwnSize) {
  Library library;
  MixState state({10});
  addDuplicateArtistRejector(state, {5, MixSizeUnit::minutes});
  state.tryAdd(*addSongAt(library, 0, {.artist = L"A"}));
  state.tryAdd(*addSongAt(library, 1, {.seconds = 900}));

  // The gap is 300 seconds with one song in between. That song's 900 seconds do not count: a
  // candidate of 299 falls short, one of 300 fills the gap.
  EXPECT_EQ(state.isRejected(*addSongAt(library, 2, {.artist = L"A", .seconds = 299})),
            Rejection::deferrable);
  EXPECT_EQ(state.isRejected(*addSongAt(library, 3, {.artist = L"A", .seconds = 300})),
            Rejection::none);
}

TEST(ArtistGap, TwoRecordsAreOneArtistByARealServerId) {
  Library library;
  const Songs line = addLine(library, 2);
  // Both artists get the same id, yet only 17 makes them one; with the other ids the names still
  // tell them apart.
  for (const int id : {0, -4, 3799, 17}) {
    line[0]->artist()->serverId = line[1]->artist()->serverId = id;
    MixState state({10});
    addDuplicateArtistRejector(state, {3});
    state.tryAddAll(line);
    EXPECT_EQ(state.accepted().size(), id == 17 ? 1u : 2u) << id;
  }
}

TEST(DuplicateSongs, TwinsByNameOrByFingerprintAreRefused) {
  Library library;
  MixState state({10});
  addDuplicateSongRejector(state);
  state.tryAddAll(
      Songs{addSongAt(library, 0,
                      {.title = L"Blue Moon", .artist = L"A", .fingerprint = makeFingerprint(1)}),
            addSongAt(library, 1, {.title = L"blue  moon", .artist = L"A"}),
            addSongAt(library, 2, {.fingerprint = makeFingerprint(1)}),
            addSongAt(library, 3, {.title = L"Blue Moon", .fingerprint = makeFingerprint(2)})});
  // Song 1 matches by artist and by title, ignoring case and doubled spaces, and song 2 by
  // fingerprint alone. Song 3 shares just the title, which is not enough.
  EXPECT_THAT(positionsOf(state.accepted()), ElementsAre(0, 3));
}

TEST(Variety, LetsOneInVarietyPlusOnePassAndEveryProtectedSong) {
  Library library;
  const Songs line = addLine(library, 2);
  MixState state;
  state.protect(Songs{line[0]});
  addRandomRejector(state, 4);

  seedRandom(7);
  int passed[2] = {};
  for (int round = 0; round < 5000; ++round) {
    for (const int i : {0, 1}) passed[i] += state.isRejected(*line[i]) == Rejection::none;
  }
  EXPECT_EQ(passed[0], 5000);
  // Variety 4 passes one in 5, so 5000 / 5 = 1000. isRejected adds nothing to the state, so the
  // rounds do not affect each other.
  EXPECT_NEAR(passed[1], 1000, 100);
}

TEST(ItemState, AnArtistIsDeferredOnlyWithinTheClosingRunOfArtists) {
  Artist ann(L"Ann"), shouted(L"ANN"), bob(L"Bob");
  Album album;
  ProfileMixState state({5});
  addDuplicateArtistProfileRejector(state);
  state.tryAddAll(std::vector<MixItem*>{&ann, &bob, &shouted, &album, &ann});
  // "ANN" equals "Ann" but for case and is held back. The album ends the run of artists, so Ann
  // may appear again.
  EXPECT_THAT(state.accepted(), ElementsAre(&ann, &bob, &album, &ann));
}

TEST(MixSize, SongsForALimitIsDefinedAndAtLeastOne) {
  Library library;
  const Songs songs = {addSongAt(library, 0, {.seconds = 100}),
                       addSongAt(library, 1, {.seconds = 200})};
  const Songs silent = {addSongAt(library, 2, {.seconds = 0})};
  EXPECT_EQ(songsForLimit(7, MixSizeUnit::tracks, {}), 7);
  EXPECT_EQ(songsForLimit(-7, MixSizeUnit::tracks, {}), 1);
  // The average song is 150 seconds and 599 / 150 rounds down to 3. A limit of 10 would give 0 and
  // is raised to 1.
  EXPECT_EQ(songsForLimit(599, MixSizeUnit::minutes, songs), 3);
  EXPECT_EQ(songsForLimit(10, MixSizeUnit::minutes, songs), 1);
  // The average length is 0 here, which must not be divided by.
  EXPECT_EQ(songsForLimit(600, MixSizeUnit::minutes, silent), 1);
  EXPECT_EQ(songsForLimit(600, MixSizeUnit::megabytes, {}), 1);
  // 4096 * 2^20 = 2^32, which does not fit into 32 bits.
  EXPECT_EQ(limitInBaseUnits({4096, MixSizeUnit::megabytes}), std::int64_t{1} << 32);
}

}  // namespace
}  // namespace velmora
