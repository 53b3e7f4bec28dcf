#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

// Sorting and searching for an ordering that may contradict itself, as compareLoose and comparisons
// with NaN do. The standard algorithms may then run off the range; these never do. With a
// consistent ordering they equal std::stable_sort and std::lower_bound.

namespace velmora {

// A merge sort. Whatever `less` answers, the result holds exactly the elements it was given.
template <std::ranges::random_access_range Range, typename Less>
void boundedSort(Range&& range, Less less) {
  const auto first = std::ranges::begin(range);
  const auto size = std::ranges::distance(range);
  std::vector<std::ranges::range_value_t<Range>> held;
  for (std::ptrdiff_t width = 1; width < size; width *= 2) {
    for (std::ptrdiff_t start = 0; start + width < size; start += 2 * width) {
      auto out = first + start;
      auto right = out + width;
      const auto end = first + std::min<std::ptrdiff_t>(start + 2 * width, size);
      if (!less(*right, *(right - 1))) continue;

      held.assign(std::make_move_iterator(out), std::make_move_iterator(right));
      for (auto& left : held) {
        while (right != end && less(*right, left)) *out++ = std::move(*right++);
        *out++ = std::move(left);
      }
    }
  }
}

// The first element for which less(element, key) is false.
template <std::ranges::random_access_range Range, typename Key, typename Less>
auto boundedLowerBound(Range& range, const Key& key, Less less) {
  auto first = std::ranges::begin(range);
  for (auto count = std::ranges::distance(range); count > 0;) {
    const auto half = count / 2;
    if (less(first[half], key)) {
      first += half + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  return first;
}

}  // namespace velmora
