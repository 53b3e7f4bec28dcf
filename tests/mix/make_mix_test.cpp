/*
 * Checks song mixes, their remixes and the search for similar songs, partly against a brute-force
 * ranking, partly against rules that must hold for random libraries, and partly on lines of songs
 * with a known order. A mix call can record its result in a CurrentMix; a test then edits the
 * recorded BySongs, and the edits shape the list when remixCurrentMix runs. Random tests fix their
 * seeds, so a failure can be repeated.
 */
#include "mix/runs/make_mix.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

#include "core/random.h"
#include "library/records/analysis_distance.h"
#include "mix/mix_fixtures.h"
#include "mix/runs/remix_seeds.h"
#include "mix/runs/similar_songs.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Written from the definition of the two distances, and sharing no code with them.
double distanceByDefinition(const Song& seed, const Song& song, int styleWeight) {
  // A seed with a profile supplies its own profile values as weights once styleWeight is above 0;
  // otherwise the fixed weights apply and the second loop adds nothing.
  const Profile* style = styleWeight > 0 ? seed.getProfile() : nullptr;
  long double sum = 0;
  for (int i = 0; i < 33; ++i) {
    const long double weight = style ? style->values[i] : kAnalysisWeights[i];
    sum += std::pow((seed.analysis[i] - song.analysis[i]) * weight, 2);
  }
  for (int i = 0; style && i < 35; ++i) {
    // With styleWeight 20, a difference of 0.014 gives 20 * 652 / 14 * 0.014 = 13.04, which adds
    // about 170 to the sum. The candidate must have a profile whenever the seed has one.
    sum +=
        std::pow(styleWeight * 652.0L / 14 * (style->values[i] - song.getProfile()->values[i]), 2);
  }
  return static_cast<double>(sum);
}

TEST(Mix, WithoutVarietyIsTheNearestSongsByBruteForce) {
  const auto library = generateLibrary(600);
  for (const int styleWeight : {0, 20, 100, 200}) {
    for (const int index : {0, 311, 599}) {
      Song* seed = library->songs()[index];
      // A multimap keeps equal keys in the order of insertion, so songs at the same distance stay
      // in library order, as the mix must keep them. The seed itself has distance 0 and belongs to
      // the result.
      std::multimap<double, Song*> ranked;
      for (Song* song : library->songs())
        ranked.emplace(distanceByDefinition(*seed, *song, styleWeight), song);
      Songs nearest;
      for (auto entry = ranked.begin(); nearest.size() < 40; ++entry)
        nearest.push_back(entry->second);

      EXPECT_EQ(makeMixFromSongs(*library, {&seed, 1}, {{{40}}, styleWeight}), nearest)
          << styleWeight;
    }
  }
}

TEST(Mix, EqualDistancesKeepLibraryOrderAndTheHopelessAreDropped) {
  Library library;
  // As 7 and 30 share no factor, the titles are 0 to 29 in shuffled order, so a mix sorted by
  // title would fail.
  for (int i = 0; i < 30; ++i) addSongAt(library, -30000, {.title = std::to_wstring(i * 7 % 30)});
  const Songs alike = library.songs();
  addSongAt(library, 30000);
  // Its analysis equals the seed's, so only its not being analysed can keep it out; the song at
  // 30000 is dropped for its distance.
  addSong(library, {.title = L"Not analysed"}).analysis = level(-30000);

  EXPECT_EQ(makeMixFromSongs(library, Songs{alike[20]}, {{{100}}}), alike);
}

// Compares every pair, not only neighbours, because an artist's songs must keep their gap wherever
// they stand. Every song needs a fingerprint, since it is dereferenced.
void expectKeepsTheRules(const Songs& mix, const MixRules& rules) {
  EXPECT_LE(totalSize(rules.size.unit, mix), limitInBaseUnits(rules.size));
  for (std::size_t i = 0; i < mix.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(*mix[i]->fingerprint(), *mix[j]->fingerprint());
      if (mix[i]->artist() != mix[j]->artist()) continue;
      // Positions 3 and 6 have two songs between them, which meets a limit of 2 when each song
      // counts as one; positions 3 and 5 would not.
      const auto between = static_cast<std::int64_t>(i - j - 1);
      EXPECT_GE(between * sizeIn(rules.artistGap.unit, *mix[i]), limitInBaseUnits(rules.artistGap));
    }
  }
}

TEST(Mix, KeepsItsRulesOverRandomLibrariesSettingsAndEdits) {
  std::mt19937 random(5);
  // Yields 0 to bound - 1; the bound must not be 0, as it is used as a divisor.
  const auto below = [&](std::size_t bound) { return static_cast<int>(random() % bound); };
  std::size_t songsMixed = 0;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    seedRandom(round);
    const auto library = generateLibrary(40 + below(300), round);
    const auto anySong = [&] { return library->songs()[below(library->songs().size())]; };
    // Copies fingerprints between songs, since the rule against duplicates would otherwise hardly
    // be put to the test.
    for (int twin = 0; twin < 20; ++twin)
      anySong()->setFingerprint(Fingerprint(*anySong()->fingerprint()));

    // Size and gap may both come out as 0, so empty mixes and mixes without a gap are covered too.
    const MixRules rules{{below(90), MixSizeUnit{below(3)}}, {below(7), MixSizeUnit{below(3)}}};
    Songs seeds(1 + below(4));
    std::ranges::generate(seeds, anySong);
    CurrentMix current(*library);
    const Songs mix = makeMixFromSongs(*library, seeds,
                                       {rules, below(11) * 20, below(10), below(2) == 1}, &current);
    expectKeepsTheRules(mix, rules);
    songsMixed += mix.size();

    BySongs& edited = *current.get();
    // An edit can empty the mix, and choosing a song from it would then divide by zero.
    for (int edit = 0; edit < 3 && !edited.songs().empty(); ++edit) {
      edited.addExcluded(*edited.songs()[below(edited.songs().size())]);
      edited.addMoreLike(*anySong());
      remixCurrentMix(*library, edited, below(10), rules);
      expectKeepsTheRules(edited.songs(), rules);
      for (Song* song : edited.excluded()) EXPECT_FALSE(contains(edited.songs(), song));
    }
  }
  // Empty mixes satisfy every rule, so this makes sure that enough songs were really checked.
  EXPECT_GT(songsMixed, 600u);
}

TEST(Remix, KeepsTheSongsThatStillQualifyInTheirOrder) {
  Library library;
  const Songs line = addLine(library, 200);
  for (const Songs& seeds : {Songs{line[50]}, Songs{line[50], line[150]}}) {
    seedRandom(3);
    CurrentMix current(library);
    Songs kept = makeMixFromSongs(library, seeds, {{{12}}, 0, 0, true}, &current);
    Song* replaced = kept[3];
    current.get()->addExcluded(*replaced);
    current.get()->addLessLike(*line[57]);
    remixCurrentMix(library, *current.get(), 0, {{12}});

    const auto qualifies = [&](Song* song) {
      // Song 53 is 3 from seed 50 and 4 from the unwanted 57, while 54 is nearer to 57. On the
      // other side 104 is 46 from seed 150 and 47 from 57, while 103 is the reverse; this part
      // matters only in the run with two seeds.
      return song != replaced && (song->analysis[0] <= 53 || song->analysis[0] > 103);
    };
    Songs remixed = current.get()->songs();
    EXPECT_EQ(remixed.size(), 12u);
    EXPECT_TRUE(std::ranges::all_of(remixed, qualifies));
    // What remains of the old mix must open the new one in its old order; the songs that fill it
    // up to 12 come after.
    std::erase_if(kept, std::not_fn(qualifies));
    remixed.resize(kept.size());
    EXPECT_EQ(remixed, kept);
  }
}

TEST(Remix, VarietyNeverDropsASongOfThePreviousResult) {
  Library library;
  const Songs line = addLine(library, 200);
  // The previous result already fills all four places, so even a variety of 9 must leave it whole.
  BySongs mix(Songs{line[0]}, Songs{line[0], line[1], line[2], line[3]}, L"", 0);
  remixCurrentMix(library, mix, 9, {{4}});
  EXPECT_THAT(positionsOf(mix.songs()), ElementsAre(0, 1, 2, 3));
}

TEST(Remix, OfTooManySeedsKeepsThoseThatItsSongsLieNearestTo) {
  Library library;
  const Songs line = addLine(library, 100);
  const Songs seeds(line.begin() + 20, line.begin() + 80);
  const BySongs mix(seeds, Songs{line[99], line[50], line[90], line[0]}, L"", 0);

  EXPECT_EQ(chooseRemixSeeds(mix, 60), seeds);
  // Taking the mix's songs in turn, 99 leads to seed 79, 50 to itself, 90 to 79 again without
  // repeating it, and 0 to 20. Three seeds come back although the limit is 2.
  EXPECT_THAT(positionsOf(chooseRemixSeeds(mix, 2)), ElementsAre(79, 50, 20));
  // Four songs have at most four nearest seeds, so the rest must be filled from the others,
  // without repeats.
  const Songs nearlyAll = chooseRemixSeeds(mix, 59);
  EXPECT_EQ(nearlyAll.size(), 59u);
  EXPECT_EQ(std::set(nearlyAll.begin(), nearlyAll.end()).size(), 59u);
}

TEST(CurrentMix, ARemovedSongLeavesEveryListAndALostSeedGivesAnEmptyRemix) {
  Library library;
  const Songs line = addLine(library, 5);
  CurrentMix current(library);
  // The same seed is given twice, and the edits below are made twice, so the removal has to clear
  // every entry and not just the first.
  makeMixFromSongs(library, Songs{line[0], line[0]}, {{{3}}}, &current);
  BySongs& mix = *current.get();
  for (int twice = 0; twice < 2; ++twice) {
    mix.addExcluded(*line[0]);
    mix.addLessLike(*line[0]);
  }
  mix.addMoreLike(*line[0]);

  library.removeSong(*line[0]);
  EXPECT_THAT(positionsOf(mix.songs()), testing::UnorderedElementsAre(1, 2));
  for (const Songs& list : {mix.seeds(), mix.moreLike(), mix.lessLike(), mix.excluded()})
    EXPECT_THAT(list, IsEmpty());
  // No seed is left to measure from, so the remix is empty and does not keep the old songs.
  remixCurrentMix(library, mix, 0, {{3}});
  EXPECT_THAT(mix.songs(), IsEmpty());
}

TEST(PoolMix, RemembersTheWholePoolAndTheRequestsOwnStyleWeight) {
  const auto library = generateLibrary(300);
  Song& song = *library->songs()[0];
  CurrentMix current(*library);
  const MixRequest request{{{8}}, 20};

  const Songs mix = makeMixFromAlbums(*library, std::vector{song.album()}, request, &current);
  EXPECT_EQ(mix.size(), 8u);
  for (const Song* member : mix) EXPECT_EQ(member->artist(), song.artist());
  // The seeds recorded are all songs of the album, not just the eight that were picked.
  EXPECT_EQ(current.get()->seeds(), song.album()->songs());
  EXPECT_EQ(current.get()->styleWeight(), 20);

  makeMixFromArtists(*library, std::vector{song.artist()}, request, &current);
  EXPECT_EQ(current.get()->seeds(), song.artist()->getSongs());

  const BySongs* before = current.get();
  Genre* unheard = addSong(*library, {.genre = L"Not analysed"}).genre();
  // A genre without analysed songs gives no mix, and the mix recorded before must remain the
  // current one.
  EXPECT_THAT(makeMixFromGenres(*library, std::vector{unheard}, request, &current), IsEmpty());
  EXPECT_EQ(current.get(), before);
  EXPECT_EQ(makeMixFromGenres(*library, std::vector{song.genre()}, request).size(), 8u);
}

TEST(SimilarSongs, EachAnalysedSongAddsItsNearestStrangerUntilCancelled) {
  struct Impatient : LibraryListener {
    // Answers false as often as patience says and true from then on.
    bool isCancelled(ListenerArg patience) override { return asked++ >= patience; }
    int asked = 0;
  } listener;
  Library library(&listener);
  for (const int position : {1, 3, 90}) addSongAt(library, position);
  // Song 0 brings 1, the song without analysis is skipped, 2 brings 3 because 1 is already taken,
  // and 99 brings 90. The given songs themselves are never results, near as they are.
  const Songs given = {addSongAt(library, 0), &addSong(library), addSongAt(library, 2),
                       addSongAt(library, 99)};

  EXPECT_THAT(positionsOf(findSimilarSongs(library, given, {.cancelArg = 9})),
              ElementsAre(1, 3, 90));
  // The first search used up some of the count. From 0, a patience of 1 lets one song through and
  // stops at the second question.
  listener.asked = 0;
  EXPECT_THAT(positionsOf(findSimilarSongs(library, given, {.cancelArg = 1})), ElementsAre(1));
}

}  // namespace
}  // namespace velmora
