/*
 * Orders a list in place so that neighbours are alike, or unlike, without trying all orders. A
 * random entry opens the chain, a greedy pass links the best of the rest one by one, and a bounded
 * number of rounds then swaps entries to other places. One template serves songs and items, with
 * the linkLength() overloads supplying the measure. Locked positions are passed over at each
 * stage, both as source and as target.
 */
#include "mix/ordering/chain.h"

#include <optional>
#include <utility>

#include "mix/chance.h"
#include "mix/distances/item_distances.h"

namespace velmora {
namespace {

double linkLength(const Song* a, const Song* b) { return analysisDistanceSquared(*a, *b); }
double linkLength(const MixItem* a, const MixItem* b) { return distanceSquared(*a, *b); }

template <class Entry>
class Chain {
 public:
  Chain(std::span<Entry*> list, ChainKind kind, const PositionLocks& locks)
      : list_(list), kind_(kind), locks_(locks) {}

  void order() {
    // A single entry would have no neighbour on either side, and costOfMoving() would follow a
    // null pointer.
    if (list_.size() < 2) return;
    startAtRandom();
    linkGreedily();
    improve();
  }

 private:
  static constexpr int kMostImprovements = 200;
  static constexpr int kMostIdleRounds = 10;

  void startAtRandom() {
    if (isLocked(0)) return;
    const std::size_t start = randomChainPosition(list_.size());
    if (!isLocked(start)) std::swap(list_[0], list_[start]);
  }

  void linkGreedily() {
    const Entry* previous = list_[0];
    for (std::size_t i = 1; i + 1 < list_.size(); ++i) {
      if (isLocked(i)) continue;
      const auto linkTo = [&](std::size_t j) { return linkLength(previous, list_[j]); };
      std::swap(list_[i], list_[bestFrom(i, linkTo).value_or(i)]);
      previous = list_[i];
    }
  }

  void improve() {
    int idleRounds = 0;
    for (int round = 0; round < kMostImprovements && idleRounds < kMostIdleRounds; ++round) {
      // A random position is tried only when improveOnce() changes nothing. Ten rounds in a row
      // without a change end the work early.
      const bool changed = improveOnce() || swapToBestPosition(randomChainPosition(list_.size()));
      idleRounds = changed ? 0 : idleRounds + 1;
    }
  }

  bool improveOnce() {
    const auto extreme = bestFrom(0, [&](std::size_t i) { return costOfMoving(i, i); });
    return extreme && swapToBestPosition(*extreme);
  }

  bool swapToBestPosition(std::size_t from) {
    if (isLocked(from)) return false;
    const std::size_t to = bestPosition(from);
    std::swap(list_[from], list_[to]);
    return to != from;
  }

  std::size_t bestPosition(std::size_t from) const {
    return bestFrom(0, [&](std::size_t to) { return costOfMoving(from, to); }).value_or(from);
  }

  // What the entry would add to the chain's length between the neighbours it would get.
  double costOfMoving(std::size_t from, std::size_t to) const {
    const Entry* entry = list_[from];
    // Moving from 1 to 3 is measured between the entries now at 3 and 4, moving from 3 to 1
    // between those at 0 and 1.
    const Entry* before = to > from ? list_[to] : entryBefore(to);
    const Entry* after = to < from ? list_[to] : entryAfter(to);
    if (!before) return linkLength(entry, after);
    if (!after) return linkLength(before, entry);
    // The entry would break the link between its neighbours, so that length is taken off: 4 + 6 -
    // 7 = 3.
    return linkLength(before, entry) + linkLength(entry, after) - linkLength(before, after);
  }

  // The unlocked position with the best cost; the first of equals.
  template <class Cost>
  std::optional<std::size_t> bestFrom(std::size_t first, Cost costAt) const {
    std::optional<std::size_t> best;
    double bestCost = 0;
    for (std::size_t i = first; i < list_.size(); ++i) {
      if (isLocked(i)) continue;
      const double cost = costAt(i);
      // The first unlocked position is taken whatever its cost, so the initial 0 never competes.
      if (!best || (kind_ == ChainKind::nearest ? cost < bestCost : cost > bestCost)) {
        best = i;
        bestCost = cost;
      }
    }
    return best;
  }

  const Entry* entryBefore(std::size_t i) const { return i > 0 ? list_[i - 1] : nullptr; }
  const Entry* entryAfter(std::size_t i) const {
    return i + 1 < list_.size() ? list_[i + 1] : nullptr;
  }
  // Positions past the last flag are free, which is why an empty list locks none.
  bool isLocked(std::size_t i) const { return i < locks_.size() && locks_[i]; }

  std::span<Entry*> list_;
  ChainKind kind_;
  const PositionLocks& locks_;
};

}  // namespace

void orderByChain(std::span<Song*> songs, ChainKind kind, const PositionLocks& locks) {
  Chain(songs, kind, locks).order();
}

void orderItemsByChain(std::span<MixItem*> items, ChainKind kind, const PositionLocks& locks) {
  Chain(items, kind, locks).order();
}

}  // namespace velmora
