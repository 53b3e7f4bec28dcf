#include <set>

#include "engine_fixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Songs "a" to "h" lie on a line in that order, two to an album and four to an artist.
class EngineMix : public EngineFixture {
 protected:
  EngineMix() {
    std::vector<SongSpec> songs = {{.title = L"new", .artist = L"Newcomer", .album = L"Debut"},
                                   {.title = L"failed",
                                    .artist = L"Noise",
                                    .album = L"Hiss",
                                    .flags = SongFlag::unanalyzable}};
    for (int i = 0; i < 8; ++i) {
      songs.push_back({.title = std::wstring(1, static_cast<wchar_t>(L'a' + i)),
                       .artist = L"Artist " + std::to_wstring(i / 4),
                       .album = L"Album " + std::to_wstring(i / 2),
                       .track = i + 1,
                       .year = 2001,
                       .analysis = level(100 * i + 5 * i * i),
                       .fingerprint = makeFingerprint(i + 1),
                       .flags = SongFlag::processed});
    }
    startWith(songs);
  }

  MixResult mixFrom(std::initializer_list<std::wstring_view> seeds,
                    MixSeedKind kind = MixSeedKind::songs, bool remember = true) {
    return engine->makeMix(kind, pathsOf(seeds), settings, remember);
  }
  std::vector<std::string> remixed() { return titlesOf(engine->remix(settings)); }

  MixSettings settings{.size = 3, .styleWeight = 0, .variety = 0};
};

TEST_F(EngineMix, ComesBackAsThePlayersRecords) {
  const MixResult mix = mixFrom({L"absent", L"new", L"H"});

  EXPECT_EQ(mix.status, MixStatus::made);
  ASSERT_THAT(titlesOf(mix.records), ElementsAre("h", "g", "f"));
  EXPECT_THAT(
      mix.records[0],
      testing::FieldsAre(testing::StrEq("C:\\Music\\h.mp3"), testing::_, testing::StrEq("Album 3"),
                         testing::StrEq("Artist 1"), nullptr, nullptr, 2001, 8, 200, nullptr));
}

TEST_F(EngineMix, SeedsThatCannotBeMixedSayWhy) {
  for (const auto kind : {MixSeedKind::songs, MixSeedKind::albums, MixSeedKind::artists}) {
    EXPECT_EQ(mixFrom({L"failed"}, kind).status, MixStatus::seedsUnanalyzable);
    EXPECT_EQ(mixFrom({L"failed", L"new"}, kind).status, MixStatus::seedsNotAnalysed);
    EXPECT_EQ(mixFrom({L"absent"}, kind).status, MixStatus::seedsNotAnalysed);
  }
  EXPECT_EQ(mixFrom({L"failed", L"absent"}).status, MixStatus::seedsNotAnalysed);
  EXPECT_THAT(remixed(), IsEmpty());
}

TEST_F(EngineMix, AlbumsAndArtistsSeedWithAllTheirSongs) {
  // Each seed's run fills a mix of its own, so a mix of one track is one of the seeds.
  settings.size = 1;
  const auto seedsOf = [this](MixSeedKind kind) {
    std::set<std::string> seeds;
    for (int i = 0; i < 100; ++i) seeds.insert(titlesOf(mixFrom({L"c"}, kind).records).at(0));
    return seeds;
  };
  EXPECT_THAT(seedsOf(MixSeedKind::songs), ElementsAre("c"));
  EXPECT_THAT(seedsOf(MixSeedKind::albums), ElementsAre("c", "d"));
  EXPECT_THAT(seedsOf(MixSeedKind::artists), ElementsAre("a", "b", "c", "d"));
}

TEST_F(EngineMix, ReplacingWidensFromSongToAlbumToArtist) {
  mixFrom({L"a"});
  mixFrom({L"h"}, MixSeedKind::songs, false);

  engine->replaceSong(recordsNamed({"b"}));
  EXPECT_THAT(remixed(), UnorderedElementsAre("a", "c", "d"));
  engine->replaceAlbum(recordsNamed({"c"}));
  EXPECT_THAT(remixed(), UnorderedElementsAre("a", "e", "f"));
  engine->replaceArtist(recordsNamed({"e"}));
  EXPECT_THAT(remixed(), ElementsAre("a"));
}

TEST_F(EngineMix, MoreLikeAddsASeedToSeveralAndLessLikeExcludesOne) {
  mixFrom({L"a", L"b"});
  engine->moreLikeThis(recordsNamed({"h"}));

  // A mix lasts only as long as one of its seeds.
  engine->removeSong(pathOf(L"a"));
  engine->removeSong(pathOf(L"b"));
  EXPECT_THAT(remixed(), ElementsAre("h", "g", "f"));
  engine->lessLikeThis(recordsNamed({"h"}));
  EXPECT_THAT(remixed(), ElementsAre("g", "f", "e"));
}

TEST_F(EngineMix, MoreLikeOnASingleSeedIsOnlyAnExample) {
  settings.size = 2;
  mixFrom({L"a"});
  engine->moreLikeThis(recordsNamed({"h"}));
  EXPECT_THAT(remixed(), UnorderedElementsAre("a", "h"));

  engine->removeSong(pathOf(L"a"));
  EXPECT_THAT(remixed(), IsEmpty());
}

TEST_F(EngineMix, SongsThatLeaveTheLibraryLeaveTheMix) {
  mixFrom({L"a"});
  engine->removeSong(pathOf(L"b"));
  EXPECT_THAT(remixed(), UnorderedElementsAre("a", "c", "d"));
  engine->removeSong(pathOf(L"a"));
  EXPECT_THAT(remixed(), IsEmpty());
}

TEST_F(EngineMix, OnlyAShuffleKeepsUnanalysedSongs) {
  const auto paths = pathsOf({L"c", L"new", L"a", L"absent", L"b"});
  EXPECT_THAT(engine->orderSongs(paths, 0),
              testing::UnorderedElementsAreArray(pathsOf({L"a", L"b", L"c", L"new"})));
  EXPECT_EQ(engine->orderSongs(paths, 4), pathsOf({L"c", L"a", L"b"}));
  EXPECT_THAT(titlesOf(engine->findSimilarSongs(pathsOf({L"a", L"h"}), 0)), ElementsAre("b", "g"));
}

TEST_F(EngineMix, ProblemListsEmptyForGoodOnceDealtWith) {
  const SongSpec twin{
      .analysis = level(1), .fingerprint = makeFingerprint(1), .flags = SongFlag::processed};
  std::vector<SongSpec> songs{twin, twin, {.title = L"failed", .flags = SongFlag::unanalyzable}};
  songs[0].title = L"one";
  songs[1].title = L"two";
  startWith(songs);
  EXPECT_THAT(titlesOf(engine->getUnanalyzableSongs()), ElementsAre("failed"));
  EXPECT_THAT(titlesOf(engine->getDuplicateSongs()), UnorderedElementsAre("one", "two"));

  engine->resetSongStatus(engine->getUnanalyzableSongs());
  engine->ignoreDuplicate(engine->getDuplicateSongs());
  EXPECT_TRUE(engine->needsProcessing());
  start();

  EXPECT_THAT(engine->getUnanalyzableSongs(), IsEmpty());
  EXPECT_THAT(engine->getDuplicateSongs(), IsEmpty());
}

}  // namespace
}  // namespace velmora
