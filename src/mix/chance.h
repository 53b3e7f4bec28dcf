#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "core/random.h"

namespace velmora {

// One of 0 to count - 1. `count` is at least 1.
inline std::size_t randomIndex(std::size_t count) {
  return std::min(static_cast<std::size_t>(randomUnit() * static_cast<double>(count)), count - 1);
}

// The same, where the rare draw of 1 gives 0 rather than the last.
inline std::size_t randomIndexWrapping(std::size_t count) {
  const auto index = static_cast<std::size_t>(randomUnit() * static_cast<double>(count));
  return index < count ? index : 0;
}

// The chain ordering's draw, from a range just short of `count`.
inline std::size_t randomChainPosition(std::size_t count) {
  constexpr double kShortfall = 0.00001;
  const double range = static_cast<double>(count) - kShortfall;
  return std::min(static_cast<std::size_t>(randomUnit() * range), count - 1);
}

// Fisher-Yates. Each step takes two draws, because a list may be longer than one draw can count.
template <class Range>
void shuffle(Range&& range) {
  for (std::size_t left = range.size(); left > 1; --left) {
    const auto high = static_cast<std::size_t>(randomNumber());
    const auto draw = high * (kRandomMax + 1) + static_cast<std::size_t>(randomNumber());
    std::swap(range[left - 1], range[draw % left]);
  }
}

// `count` different entries in the order of their drawing; all, in order, when there are no more.
template <class Entry>
std::vector<Entry> drawAtMost(std::size_t count, std::vector<Entry> pool) {
  if (pool.size() <= count) return pool;
  std::vector<Entry> drawn;
  while (drawn.size() < count) {
    const auto entry = pool.begin() + static_cast<std::ptrdiff_t>(randomIndex(pool.size()));
    drawn.push_back(*entry);
    pool.erase(entry);
  }
  return drawn;
}

}  // namespace velmora
