#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "library/library.h"
#include "mix/runs/ranking.h"

namespace velmora {

enum class ItemCollection { artists = 1, albums = 2, extraArtists = 5 };

// The twin of MixContext for mixes whose members are artists and albums.
class ItemMixContext {
 public:
  using Items = std::vector<MixItem*>;

  explicit ItemMixContext(const Library& library) : libraries{&library} {}

  // The candidates: the added collections of these libraries, unless there are explicit ones.
  std::vector<const Library*> libraries;
  Items explicitItems;
  void addKind(ItemCollection kind) { kinds_.push_back(kind); }

  void reset();
  // Null at the end.
  MixItem* nextItem();
  MixItem* nextItemWithProfile();

  void selectItemsByDistance(const ProfileSourceDistance& distance, ProfileMixState& state);
  // Variety applies only with a single seed.
  Items mixFromSeeds(std::span<MixItem* const> seeds, int variety, int count, bool protectSeeds);

 private:
  std::vector<ItemCollection> kinds_;
  std::size_t libraryIndex_ = 0;
  std::size_t kindIndex_ = 0;
  std::size_t itemIndex_ = 0;
};

// The records behind the items that are of one kind, in order.
template <class Record>
std::vector<Record*> collectObjectsOfKind(std::span<MixItem* const> items) {
  std::vector<Record*> records;
  for (MixItem* item : items) {
    if (Record* record = item->getObject<Record>()) records.push_back(record);
  }
  return records;
}

template <class Record>
std::vector<MixItem*> asItems(const std::vector<Record*>& records) {
  return {records.begin(), records.end()};
}

}  // namespace velmora
