#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "plugin/engine/item_record.h"

namespace velmora {

enum class MixListKind { mix, unanalyzable, duplicates };

// The songs that the view shows, row by row. It outlives the view's window. For the window thread.
class MixList {
 public:
  const ItemRecords& shownRecords() const { return records_; }
  MixListKind shownKind() const { return kind_; }

  // `observer` hears of each replace(); it may be empty.
  void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }
  void replace(ItemRecords records, MixListKind kind);

  // In what follows `rows` ascend.

  // The copies share their texts with the list, so they last only until it changes.
  std::vector<ItemRecord> getSelectedRecords(std::span<const int> rows) const;
  void remove(std::span<const int> rows);
  void crop(std::span<const int> rows);

  // Puts the songs in the order of `paths`. Those not named there follow at random; their number
  // is the answer.
  int reorder(std::span<const std::wstring> paths);

  // "12 Tracks (1:02:05)".
  std::string summary() const;

 private:
  ItemRecords records_;
  MixListKind kind_ = MixListKind::mix;
  std::function<void()> observer_;
};

std::vector<std::wstring> pathsOf(std::span<const ItemRecord> records);

}  // namespace velmora
