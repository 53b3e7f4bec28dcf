#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "mix/distances/distance.h"
#include "mix/state/mix_state.h"

namespace velmora {

// Candidates by distance, equal ones in the order of their entry. A mix takes only the nearest few
// of a whole library, so they are drawn from a heap rather than sorted.
template <class Member>
class Ranking {
 public:
  // Empties the ranking, and keeps its memory for the next seed.
  void restart(std::size_t expectedCount) {
    entries_.clear();
    entries_.reserve(expectedCount);
  }

  // Drops a candidate that is not within the cut-off.
  void add(Member& candidate, double distance) {
    if (!(distance < kDistanceCutOff)) return;
    entries_.push_back({distance, &candidate, static_cast<std::uint32_t>(entries_.size())});
  }

  // Nearest first, until the state wants no more.
  void offerTo(BasicMixState<Member>& state) {
    const auto isFarther = [](const Entry& a, const Entry& b) {
      return a.distance != b.distance ? a.distance > b.distance : a.order > b.order;
    };
    std::make_heap(entries_.begin(), entries_.end(), isFarther);
    while (!entries_.empty() && state.tryAdd(*entries_.front().candidate)) {
      std::pop_heap(entries_.begin(), entries_.end(), isFarther);
      entries_.pop_back();
    }
  }

 private:
  struct Entry {
    double distance;
    Member* candidate;
    std::uint32_t order;
  };

  std::vector<Entry> entries_;
};

}  // namespace velmora
