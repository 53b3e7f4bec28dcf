#pragma once

#include "library/records/analysis_values.h"
#include "library/records/mix_item.h"

namespace velmora {

// A song that only the lookup server knows: its analysis values and nothing else.
class LookupResultSong final : public SongRef {
 public:
  static constexpr MixItemKind kKind = MixItemKind::lookupResult;

  explicit LookupResultSong(const AnalysisValues& values) { analysis = values; }

  const Profile* getProfile() const override { return nullptr; }
  MixItemKind getKind() const override { return kKind; }
  bool isAnalysed() const override { return true; }
  SongOrigin getOrigin() const override { return SongOrigin::server; }
};

}  // namespace velmora
