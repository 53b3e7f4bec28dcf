/*
 * Walks over artists and albums as mix candidates and picks those nearest to the seeds. nextItem()
 * is a cursor over the explicit items or the library collections, its place kept in three indices
 * that reset() puts back to the start. selectItemsByDistance() ranks a full walk against one
 * distance, and mixFromSeeds() does that once for each seed.
 */
#include "mix/builders/item_mix.h"

#include "mix/chance.h"
#include "mix/distances/item_distances.h"
#include "mix/state/random_rejector.h"

namespace velmora {
namespace {

// Null past the end is what tells nextItem() to move on to the next collection.
template <class Record>
MixItem* entryAt(const std::vector<Record*>& records, std::size_t index) {
  return index < records.size() ? records[index] : nullptr;
}

MixItem* itemAt(const Library& library, ItemCollection kind, std::size_t index) {
  switch (kind) {
    case ItemCollection::artists: return entryAt(library.artists(), index);
    case ItemCollection::albums: return entryAt(library.albums(), index);
    case ItemCollection::extraArtists: return entryAt(library.extraArtists(), index);
  }
  return nullptr;
}

}  // namespace

void ItemMixContext::reset() { libraryIndex_ = kindIndex_ = itemIndex_ = 0; }

MixItem* ItemMixContext::nextItem() {
  if (!explicitItems.empty()) return entryAt(explicitItems, itemIndex_++);
  // The loops resume where the last call stopped, as their indices are members. With two artists
  // and one album, the calls give both artists; the third finds no artist at index 2, moves to the
  // albums with the index back at 0 and gives the album; the fourth gives null.
  for (; libraryIndex_ < libraries.size(); ++libraryIndex_, kindIndex_ = 0) {
    for (; kindIndex_ < kinds_.size(); ++kindIndex_, itemIndex_ = 0) {
      if (MixItem* item = itemAt(*libraries[libraryIndex_], kinds_[kindIndex_], itemIndex_++)) {
        return item;
      }
    }
  }
  return nullptr;
}

MixItem* ItemMixContext::nextItemWithProfile() {
  while (MixItem* item = nextItem()) {
    if (item->getProfile()) return item;
  }
  return nullptr;
}

void ItemMixContext::selectItemsByDistance(const ProfileSourceDistance& distance,
                                           ProfileMixState& state) {
  Ranking<MixItem> ranking;
  // Without this a second seed would find the cursor at the end and get no candidates.
  reset();
  while (MixItem* item = nextItemWithProfile()) ranking.add(*item, distance.distance(*item));
  ranking.offerTo(state);
}

ItemMixContext::Items ItemMixContext::mixFromSeeds(std::span<MixItem* const> seeds, int variety,
                                                   int count, bool protectSeeds) {
  ProfileMixState mix(MixSize{count});
  if (seeds.size() == 1) {
    addRandomProfileRejector(mix, variety);
    if (protectSeeds) mix.protect(seeds);
    selectItemsByDistance(*makeItemDistance(*seeds.front()), mix);
    return mix.accepted();
  }

  Items pool;
  for (const MixItem* seed : seeds) {
    // Each seed gets a selection of the full size, so that the pool can fill the mix even if the
    // seeds share many neighbours.
    ProfileMixState nearSeed(MixSize{count});
    selectItemsByDistance(*makeItemDistance(*seed), nearSeed);
    appendAll(pool, nearSeed.accepted());
  }
  // The pool is in seed order, and the mix has room for only `count`; unshuffled, the first seed's
  // neighbours could take it all.
  shuffle(pool);
  mix.tryAddAll(pool);
  return mix.accepted();
}

}  // namespace velmora
