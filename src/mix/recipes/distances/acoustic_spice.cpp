/*
 * Turns a style setting, fixed or evaluated for the run, into the weight that profiles get in song
 * distances. Measuring seeds together may store a profile of the whole group, which later
 * single-seed distances use in place of the seed's own, so the order of those calls matters.
 */
#include "mix/recipes/distances/acoustic_spice.h"

#include "mix/distances/item_distances.h"
#include "mix/distances/seed_distance.h"
#include "mix/distances/seed_set_distance.h"
#include "mix/recipes/whole_number.h"

namespace velmora {

bool AcousticSpice::init(const SpiceElement& element) {
  group_ = element.attributes.isOn("group");
  auto style = element.numberOrExpression(element.attributes.text("style"), "Acoustic style");
  // A number above the limit is ignored, not clamped: 200 is taken, 201 leaves the default of 20.
  if (style.number && *style.number <= kHighestStyle) style_ = truncateToInt(*style.number);
  styleExpression_ = std::move(style.expression);
  return true;
}

int AcousticSpice::styleFor(const SpiceRun& run) const {
  return styleExpression_ ? truncateToInt(run.evaluate(*styleExpression_)) : style_;
}

DistanceSpice::SourceDistancePtr AcousticSpice::distanceForSource(const SpiceRun&,
                                                                  const MixItem& source) {
  return makeItemDistance(source);
}

SongDistancePtr AcousticSpice::distanceForSeeds(const SpiceRun& run, SongSpan seeds) {
  constexpr int kLeastSeedsForProfile = 2;

  const int style = styleFor(run);
  if (style > 0 && group_) groupProfile_ = run.library.makeProfile(seeds, kLeastSeedsForProfile);

  // A group profile only allows the weighting here: addPositives() still weighs each seed by its
  // own.
  const bool hasProfile = groupProfile_ || (!seeds.empty() && seeds.front()->getProfile());
  auto distance = makeSeedSetDistance(hasProfile ? style : 0);
  distance->addPositives(seeds);
  return distance;
}

SongDistancePtr AcousticSpice::distanceForSeed(const SpiceRun& run, Song& seed) {
  // The distance may keep a reference to groupProfile_, so it must not outlive this spice.
  return makeSeedDistance(seed, styleFor(run), groupProfile_ ? &*groupProfile_ : nullptr);
}

}  // namespace velmora
