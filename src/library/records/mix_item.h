#pragma once

#include "library/records/analysis_values.h"

namespace velmora {

struct Profile;

enum class MixItemKind { song = 0, artist = 1, album = 2, lookupResult = 100 };

// Anything that a mix can be seeded with.
class MixItem {
 public:
  virtual ~MixItem() = default;

  // Null when nothing stands for the item. It lasts until the statistics are next updated.
  virtual const Profile* getProfile() const = 0;
  virtual MixItemKind getKind() const = 0;

  // The Song, Artist or Album behind the item, or null when it is of another kind.
  template <class Record>
  Record* getObject() {
    return getKind() == Record::kKind ? static_cast<Record*>(this) : nullptr;
  }
  template <class Record>
  const Record* getObject() const {
    return getKind() == Record::kKind ? static_cast<const Record*>(this) : nullptr;
  }
};

enum class SongOrigin { server = 1, library = 2 };

// A song as the mix sees it: one of the library, or one that only the lookup server knows.
class SongRef : public MixItem {
 public:
  virtual bool isAnalysed() const = 0;
  virtual SongOrigin getOrigin() const = 0;

  // Meaningful only while isAnalysed().
  AnalysisValues analysis{};
};

}  // namespace velmora
