/*
 * Holds the rows that the view shows and edits them in place. replace() swaps in a whole new list
 * and tells the observer, while remove(), crop() and reorder() change the rows without telling it,
 * so showing their effect is up to the caller. Rows are plain indexes into the records and go
 * stale with such a change.
 */
#include "plugin/mixing/mix_list.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "core/random.h"
#include "core/text/encoding.h"
#include "core/text/format.h"
#include "plugin/mixing/texts.h"

namespace velmora {
namespace {

const char* nounFor(MixListKind kind) {
  if (kind == MixListKind::unanalyzable) return "Unanalyzable";
  return kind == MixListKind::duplicates ? "Duplicate" : "Track";
}

// Hours appear only from 3600 seconds on: 3599 gives "59:59" and 3600 gives "1:00:00". They do not
// roll over into days, so 90000 gives "25:00:00".
std::string formatDuration(std::chrono::seconds total) {
  if (total < std::chrono::hours(1)) return formatMinutes(static_cast<int>(total.count()));
  const std::chrono::hh_mm_ss time(total);
  return formatText("%d:%02d:%02d", static_cast<int>(time.hours().count()),
                    static_cast<int>(time.minutes().count()),
                    static_cast<int>(time.seconds().count()));
}

void shuffleTail(std::span<ItemRecord> tail) {
  for (; tail.size() > 1; tail = tail.subspan(1)) {
    // Each round settles tail[0]: it stays with a chance of 1 in n and otherwise swaps with one of
    // the n - 1 others, so each song has about the same chance of that place. The loop ends at one
    // song, before the modulo by n - 1 could divide by zero.
    const std::size_t other = 1 + randomNumber() % (tail.size() - 1);
    const bool stays = randomNumber() % tail.size() == 0;
    if (!stays) std::swap(tail[0], tail[other]);
  }
}

}  // namespace

void MixList::replace(ItemRecords records, MixListKind kind) {
  records_ = std::move(records);
  kind_ = kind;
  if (observer_) observer_();
}

std::vector<ItemRecord> MixList::getSelectedRecords(std::span<const int> rows) const {
  std::vector<ItemRecord> selection;
  for (const int row : rows) {
    if (row >= 0 && row < std::ssize(records_)) selection.push_back(records_[row]);
  }
  return selection;
}

void MixList::remove(std::span<const int> rows) {
  // The binary search is why `rows` must ascend; unsorted rows could be missed and their songs
  // kept.
  records_.keepIf([&](int row) { return !std::ranges::binary_search(rows, row); });
}

void MixList::crop(std::span<const int> rows) {
  records_.keepIf([&](int row) { return std::ranges::binary_search(rows, row); });
}

int MixList::reorder(std::span<const std::wstring> paths) {
  // A song that is listed twice has two places, and each row takes the first that is still free.
  std::multimap<std::string, std::size_t, std::less<>> freePlaces;
  for (std::size_t place = 0; place < paths.size(); ++place) {
    freePlaces.emplace(wideToMultiByte(paths[place]), place);
  }

  // One past the last real place, so unnamed songs sort behind the named ones. With paths {b, a}
  // and a list {a, c, b}, a gets 1, c gets 2 and b gets 0, which makes b, a, c and a tail of one.
  const std::size_t tailPlace = paths.size();
  std::multimap<std::size_t, ItemRecord> byPlace;
  for (const ItemRecord& record : records_) {
    const auto [first, last] = freePlaces.equal_range(textOf(record.filename));
    byPlace.emplace(first == last ? tailPlace : freePlaces.extract(first).mapped(), record);
  }

  std::ranges::transform(byPlace, records_.begin(), [](const auto& entry) { return entry.second; });
  const std::size_t tailSize = byPlace.count(tailPlace);
  shuffleTail(std::span<ItemRecord>(records_).last(tailSize));
  return static_cast<int>(tailSize);
}

std::string MixList::summary() const {
  std::chrono::seconds total{0};
  for (const ItemRecord& record : records_) total += std::chrono::seconds(record.length);
  const auto count = static_cast<int>(records_.size());
  return formatText("%d %s%s (%s)", count, nounFor(kind_), count == 1 ? "" : "s",
                    formatDuration(total).c_str());
}

std::vector<std::wstring> pathsOf(std::span<const ItemRecord> records) {
  std::vector<std::wstring> paths;
  paths.reserve(records.size());
  for (const ItemRecord& record : records) paths.push_back(multiByteToWide(record.filename));
  return paths;
}

}  // namespace velmora
