/*
 * Builds the mix leg by leg between neighbouring seeds: it sizes the leg, places the opening seed,
 * then picks songs near points on the straight line to the next seed. The songs accepted so far
 * count towards the next leg's size, so room that one leg leaves unused passes to those after it.
 * A toggled rejector holds the seeds back while songs are picked, and is lifted only to place a
 * seed.
 */
#include "mix/builders/transition_mix.h"

#include <algorithm>

#include "mix/distances/seed_distance.h"
#include "mix/runs/mix_context.h"
#include "mix/state/song_rejectors.h"

namespace velmora {
namespace {

AnalysisValues pointBetween(const Song& from, const Song& to, double progress) {
  AnalysisValues point;
  for (std::size_t i = 0; i < point.size(); ++i) {
    point[i] =
        static_cast<std::int16_t>(from.analysis[i] * (1 - progress) + to.analysis[i] * progress);
  }
  return point;
}

class Transition {
 public:
  Transition(const Library& library, SongSpan seeds, const MixRules& rules)
      : context_(library), seeds_(seeds), rules_(rules), librarySize_(library.songs().size()) {
    addDuplicateRejectors(state_, rules.artistGap);
    keepSeedsOut_ = &state_.addRejector<ToggledSongRejector>(seeds);
  }

  Songs make() {
    for (std::size_t leg = 0; leg + 1 < seeds_.size(); ++leg) {
      const int steps = stepsForLeg(leg);
      placeSeed(*seeds_[leg]);
      walk(*seeds_[leg], *seeds_[leg + 1], steps);
    }
    if (!seeds_.empty()) placeSeed(*seeds_.back());
    return state_.accepted();
  }

 private:
  int stepsForLeg(std::size_t leg) const {
    const MixSizeUnit unit = rules_.size.unit;
    const SongSpan ahead = seeds_.subspan(leg);
    const SongSpan behind = state_.accepted();
    // Seeds still to come are paid for first, and the rest is shared by the legs left: with a
    // limit of 20 songs and three seeds, the first leg's share is (20 - 3) / 2 = 8.
    const std::int64_t room =
        limitInBaseUnits(rules_.size) - totalSize(unit, ahead) - totalSize(unit, behind);
    // make() calls this only while a next seed exists, so the divisor is at least 1.
    const int steps =
        songsForLimit(room / (std::ssize(ahead) - 1), unit, behind.empty() ? seeds_ : behind);
    return static_cast<int>(std::min<std::size_t>(steps, librarySize_));
  }

  void placeSeed(Song& seed) {
    keepSeedsOut_->enabled = false;
    if (state_.isRejected(seed) == Rejection::none) {
      state_.extendLimit(1);
      state_.tryAdd(seed);
    } else if (!contains(state_.accepted(), &seed)) {
      // The seed goes in despite its rejection, unless it is in the mix already.
      state_.insert(seed);
    }
    keepSeedsOut_->enabled = true;
  }

  void walk(const Song& from, const Song& to, int steps) {
    for (int step = 1; step <= steps; ++step) {
      // Dividing by steps + 1 keeps clear of both seeds: three steps lie at 0.25, 0.5 and 0.75.
      const SeedSongDistance distance(pointBetween(from, to, step / (steps + 1.0)));
      state_.extendLimit(1);
      context_.selectByDistance(rules_.selector, distance, state_);
    }
  }

  MixContext context_;
  MixState state_;
  ToggledSongRejector* keepSeedsOut_;
  SongSpan seeds_;
  MixRules rules_;
  std::size_t librarySize_;
};

}  // namespace

Songs makeTransitionMix(const Library& library, SongSpan seeds, const MixRules& rules) {
  return Transition(library, seeds, rules).make();
}

}  // namespace velmora
