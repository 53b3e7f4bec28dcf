/*
 * Brings the loaded feeds into a run and limits how much of the mix they fill. prepare adds the
 * feeds to the run's libraries and install adds a FeedRejector with the evaluated limits; when the
 * condition gives 0, both do nothing and answer false. For songs the rejector leaves the decision
 * to its ShareKeeper, while for artists it counts the accepted items itself.
 */
#include "mix/recipes/feeds/feed_spice.h"

#include <algorithm>

#include "mix/recipes/feeds/feed_libraries.h"

namespace velmora {

Rejection FeedRejector::reject(MixState& state, const Song& candidate) {
  const bool rejected = keeper_.turnsAway(candidate, state.accepted(), limits_, isFeedSong);
  return rejected ? Rejection::deferrable : Rejection::none;
}

Rejection FeedRejector::reject(ProfileMixState& state, const MixItem& candidate) {
  if (!isFeedArtist(candidate)) return Rejection::none;
  const auto& mix = state.accepted();
  const auto fromFeeds =
      std::ranges::count_if(mix, [](const MixItem* item) { return isFeedArtist(*item); });
  // This also keeps an empty mix from reaching the division below.
  if (fromFeeds == 0) return Rejection::none;
  // The candidate itself is not counted: 3 feed artists among 10 accepted items give 0.3, which
  // passes a maximum of 0.3 but not one of 0.25.
  const double share = static_cast<double>(fromFeeds) / static_cast<double>(mix.size());
  return share > limits_.maxShare ? Rejection::deferrable : Rejection::none;
}

bool FeedSpice::init(const SpiceElement& element) {
  const Attributes& attributes = element.attributes;
  // Must come before min and max are set, since it replaces the whole setting.
  shares_ = ShareSetting(attributes);
  condition_ = element.expression(attributes.text("cond"), "Feed condition");
  shares_.min = element.numberOrExpression(attributes.text("minPercent"), "Feed min");
  shares_.max = element.numberOrExpression(attributes.text("maxPercent"), "Feed max");
  return true;
}

bool FeedSpice::attach(Recipe& recipe) {
  return SourceSpice::attach(recipe) && RejectorSpice::attach(recipe);
}

bool FeedSpice::prepare(const SpiceRun& run, SongSpan) {
  if (!takesPart(run)) return false;
  appendFeedLibraries(run.context.libraries);
  return true;
}

bool FeedSpice::install(const SpiceRun& run, MixState& state, StateRole) {
  if (!takesPart(run)) return false;
  const ShareLimits limits = shares_.evaluate(run);
  const ShareLimits fractions{std::clamp(limits.minShare, 0.0, 1.0),
                              std::clamp(limits.maxShare, 0.0, 1.0)};
  state.addRejector<FeedRejector>(fractions, shares_.cutoff);
  return true;
}

}  // namespace velmora
