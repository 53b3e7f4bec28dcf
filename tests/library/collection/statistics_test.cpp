/*
 * Checks the mean and spread of each measure over a library, the profiles of artists and albums
 * that are standardised by them, and the distance between two analyses. The songs carry simple
 * level values, so the expected numbers can be worked out by hand. Statistics and profiles are
 * read after updateStatistics has run over the finished library.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "library/records/analysis_distance.h"
#include "support/library_builder.h"

namespace velmora {
namespace {

// Songs at the levels 1 to `count`, but for a last measure that never varies. The first fifty are
// one artist's album, the rest another's.
void addLevels(Library& library, int count) {
  for (int i = 1; i <= count; ++i) {
    const std::wstring name = i <= 50 ? L"Low" : L"High";
    Song& song =
        addSong(library,
                {.title = std::to_wstring(i), .artist = name, .album = name, .analysis = level(i)});
    // A measure that never varies has no spread to divide by; its value in a profile must come out
    // as 0.
    song.analysis.back() = 7;
  }
  addSong(library, {L"Not analysed", L"Low", L"Low"});
  library.updateStatistics();
}

TEST(Statistics, SmallLibraryTakesTheBuiltInTables) {
  Library library;
  // Makes 100 songs, but only 99 are analysed, one too few for the library's own figures.
  addLevels(library, 99);
  EXPECT_EQ(library.statistics().mean[0], -25404.99904559637);
  EXPECT_EQ(library.statistics().spread[34], 2814.583278);
}

TEST(Statistics, ProfilesAreStandardisedMeans) {
  Library library;
  addLevels(library, 100);
  // The levels 1 to n have the sample variance n(n + 1) / 12, here 841.67, so the spread is about
  // 29.01.
  const double spread = std::sqrt(100 * 101 / 12.0);
  EXPECT_DOUBLE_EQ(library.statistics().mean[3], 50.5);
  EXPECT_DOUBLE_EQ(library.statistics().spread[3], spread);

  const Artist& low = *library.findArtistByName(L"Low");
  EXPECT_EQ(std::tuple(low.songCount(), low.getProfile()->sampleCount), std::tuple(51, 50));
  // Levels 1 to 50 average 25.5, which is 25 below the library's 50.5.
  EXPECT_DOUBLE_EQ(low.getProfile()->values[3], -25 / spread);
  EXPECT_EQ(low.getProfile()->values[34], 0);
  // Only 50 of these 51 songs are analysed.
  EXPECT_FALSE(library.makeProfile(low.getSongs(), 51));
  EXPECT_FALSE(library.makeProfile(library.songs(), 1)) << "all zeros";
  EXPECT_FALSE(library.makeProfile({}, 0));
}

TEST(Statistics, SongTakesItsAlbumsProfileElseItsArtists) {
  Library library;
  const auto addMany = [&](const wchar_t* artist, const wchar_t* album, int count) {
    Song* song = nullptr;
    while (count-- > 0) {
      song = &addSong(library, {.title = std::to_wstring(count),
                                .artist = artist,
                                .album = album,
                                .analysis = level(count)});
    }
    return song;
  };
  // Six analysed songs give an album its own profile and five do not, so the song on Short falls
  // back on Ann's 6 + 5 = 11. The various artists have 11 as well but lend no profile.
  const Song* onFullAlbum = addMany(L"Ann", L"Long", 6);
  const Song* onShortAlbum = addMany(L"Ann", L"Short", 5);
  addMany(L"various artists", L"Hits", 6);
  const Song* onCompilation = addMany(L"various artists", L"More Hits", 5);
  const Song* knownToServer = addMany(L"Bo", L"Debut", 5);
  knownToServer->artist()->serverProfile = std::make_unique<Profile>(Profile{.sampleCount = 80});
  library.updateStatistics();

  EXPECT_EQ(onFullAlbum->getProfile()->sampleCount, 6);
  EXPECT_EQ(onShortAlbum->getProfile()->sampleCount, 11);
  EXPECT_FALSE(onCompilation->getProfile());
  EXPECT_EQ(knownToServer->getProfile()->sampleCount, 80);
  // The server's values are standardised too: (0 - mean) / spread is about 5.39, by the built-in
  // tables, as the library has only 27 songs.
  EXPECT_DOUBLE_EQ(knownToServer->getProfile()->values[0], 25404.99904559637 / 4709.235558);
  EXPECT_TRUE(knownToServer->artist()->has(ArtistFlag::profileFromServer));
}

TEST(Statistics, DistanceWeighsTheFirst33MeasuresAndStopsAtTheCutOff) {
  AnalysisValues other{};
  other[0] = other[32] = other[33] = other[34] = 1000;
  // Differences of 1000 count with the weights 0.6155 and 0.6981 for measures 0 and 32; the last
  // two add nothing.
  EXPECT_DOUBLE_EQ(analysisDistanceSquared(level(0), other), 615.5 * 615.5 + 698.1 * 698.1);

  const double distant = analysisDistanceSquared(level(-32768), level(32767));
  // The sum stops at the term that passes the cut-off, so it goes over by less than one full
  // squared difference.
  EXPECT_GT(distant, kDistanceCutOff);
  EXPECT_LT(distant, kDistanceCutOff + 65535.0 * 65535.0);
}

}  // namespace
}  // namespace velmora
