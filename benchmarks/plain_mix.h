/*
 * Mixes from the first songs of a library under one fixed request, so that the benchmarks sharing
 * it time the same work.
 */
#pragma once

#include "benchmarks/support/timing.h"
#include "mix/runs/make_mix.h"

namespace velmora::bench {

// The settings of a new installation.
inline constexpr MixRequest kDefaultRequest{
    .rules = {.size = {20}}, .styleWeight = 100, .variety = 4, .protectSeeds = true};

inline void mixFrom(const Library& library, std::size_t seedCount) {
  keep(makeMixFromSongs(library, SongSpan(library.songs()).first(seedCount), kDefaultRequest));
}

}  // namespace velmora::bench
