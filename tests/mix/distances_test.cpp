/*
 * Checks the distances used to pick songs and items, with inputs simple enough to work out by
 * hand: profiles that hold one value throughout and songs at whole positions on a line. Several of
 * them answer with a special value instead of a distance, such as kNeverChoose or -1 for a refusal
 * and 1e12 for a missing profile, and the tests pin down which case gives which.
 */
#include <gmock/gmock.h>

#include "mix/distances/composite_distances.h"
#include "mix/distances/item_distances.h"
#include "mix/distances/seed_distance.h"
#include "mix/distances/seed_set_distance.h"
#include "mix/mix_fixtures.h"
#include "support/captured_log.h"

namespace velmora {
namespace {

Profile flatProfile(double value) {
  Profile profile;
  profile.values.fill(value);
  return profile;
}

TEST(WeightedDistance, ACandidateWithoutAProfilePaysTheAssumedGap) {
  Library library;
  const Song& seed = *addSongAt(library, 0);
  const Song& other = *addSongAt(library, 10);
  const Profile profile = flatProfile(0.5);

  // Each of the 33 analysis values differs by 10 and is weighted by 0.5, which gives 5 squared, or
  // 25, per value.
  EXPECT_DOUBLE_EQ(WeightedProfileDistance(profile, 0, seed).distance(other), 33 * 25.0);
  EXPECT_DOUBLE_EQ(WeightedProfileDistance(profile, 2, seed).distance(other),
                   33 * 25.0 + 1304.0 * 1304);
  // With weights of 1e5 the sum reaches 33 * 1e12, so the result is not held down to the cut-off.
  EXPECT_GT(WeightedProfileDistance(flatProfile(1e5), 2, seed).distance(other), kDistanceCutOff);
}

TEST(SeedSetDistance, OnlyAStrictlyNearerNegativeOrAnExclusionRulesASongOut) {
  Library library;
  const Songs line = addLine(library, 12);
  // None of these songs has a profile, so the weighted form must compare song to song.
  for (const int styleWeight : {0, 100}) {
    const auto distance = makeSeedSetDistance(styleWeight);
    // Without any positive song there is nothing to be near to, so every candidate is refused.
    EXPECT_EQ(distance->distance(*line[0]), kNeverChoose);

    distance->addPositives(Songs{line[0], line[11]});
    distance->addNegatives(Songs{line[4]});
    distance->addExcluded(Songs{line[11]});
    // Song 2 is 2 away from both 0 and the negative 4, and a tie is allowed; song 3 is 1 from the
    // negative and 3 from 0, so it is out. Song 10 is measured against 11, which still attracts
    // others although it may not be chosen itself.
    EXPECT_EQ(distance->distance(*line[2]), analysisDistanceSquared(*line[0], *line[2]));
    EXPECT_EQ(distance->distance(*line[3]), kNeverChoose);
    EXPECT_EQ(distance->distance(*line[10]), analysisDistanceSquared(*line[11], *line[10]));
    EXPECT_EQ(distance->distance(*line[11]), kNeverChoose);
  }
}

TEST(NearestProfileDistance, RefusesItsOwnSeedAndWhatIsNearerToAReject) {
  const Profile seed = flatProfile(0), second = flatProfile(10), reject = flatProfile(4);
  NearestProfileDistance distance;
  distance.positives = {&seed, &second};
  distance.rejects = {&reject};

  EXPECT_EQ(distance.distance(seed), -1);
  // The value 3 is 1 from the reject and 3 from the seed. The value 2 ties at 2, which passes and
  // gives 35 * 2 * 2.
  EXPECT_EQ(distance.distance(flatProfile(3)), -1);
  EXPECT_EQ(distance.distance(flatProfile(2)), 35 * 4);
  EXPECT_EQ(distance.distance(flatProfile(9)), 35);
  EXPECT_EQ(ProfileOfSourceDistance(distance).distance(Album()), 1e12);
}

TEST(ItemDistance, AMissingProfileIsFarAndLogged) {
  // The capture has to start before the calls that log.
  const CapturedLog log;
  const Profile reference;
  EXPECT_EQ(BasicProfileDistance(&reference).distance(Album()), 1e12);
  EXPECT_EQ(distanceSquared(Artist(), Album()), 1e12);
  EXPECT_EQ(log.text(),
            "Missing profile in BasicProfileDistance.\nMissing profile in distanceSquared\n");
}

}  // namespace
}  // namespace velmora
