#pragma once

#include "library/records/song_selector.h"
#include "mix/state/mix_size.h"

namespace velmora {

// What every kind of mix keeps to.
struct MixRules {
  MixSize size;
  // How far apart two songs of one artist must stand.
  MixSize artistGap = {};
  // Null takes every analysed song as a candidate.
  const SongSelector* selector = nullptr;
};

struct MixRequest {
  MixRules rules;
  // How much the sound of the seeds' albums and artists counts; 0 for not at all.
  int styleWeight = 0;
  // How many good candidates are skipped, on average, for each one taken.
  int variety = 0;
  // Variety never skips a seed. Only a mix from songs honours it.
  bool protectSeeds = false;
};

}  // namespace velmora
