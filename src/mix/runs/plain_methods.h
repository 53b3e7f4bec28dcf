#pragma once

#include "mix/runs/mix_method.h"
#include "mix/sources/by_songs.h"

namespace velmora {

// Variety belongs where candidates are ranked; a pool has had it already.
class VarietyMethod : public MixMethod {
 public:
  explicit VarietyMethod(int variety) : variety_(variety) {}

  void addRejectors(MixState& state, StateRole role) final;

 private:
  int variety_;
};

class NewMixMethod final : public VarietyMethod {
 public:
  NewMixMethod(int variety, int styleWeight) : VarietyMethod(variety), styleWeight_(styleWeight) {}

  SongDistancePtr distanceFor(Song& seed) override;

 private:
  int styleWeight_;
};

// Heeds what the user wanted more of, less of, and none of.
class RemixMethod final : public VarietyMethod {
 public:
  RemixMethod(int variety, const BySongs& mix) : VarietyMethod(variety), mix_(mix) {}

  SongDistancePtr distanceFor(Song& seed) override;

 private:
  const BySongs& mix_;
};

}  // namespace velmora
