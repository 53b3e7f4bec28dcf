#pragma once

#include <memory>

#include "library/records/analysis_distance.h"
#include "library/records/song.h"

namespace velmora {

// Beyond kDistanceCutOff, so that the song is never chosen.
inline constexpr double kNeverChoose = 16000000001.0;
// The distance of an artist or album that has no profile.
inline constexpr double kMissingProfileDistance = 1e12;

// How far a candidate sounds from what a mix is looking for, as a sum of squares: smaller is
// nearer. A distance serves one run, and borrows the songs and profiles it is given.
template <class Candidate>
class Distance {
 public:
  virtual ~Distance() = default;

  virtual double distance(const Candidate& candidate) const = 0;
};

using ProfileDistance = Distance<Song>;
using ProfileValueDistance = Distance<Profile>;
using ProfileSourceDistance = Distance<MixItem>;

using SongDistancePtr = std::unique_ptr<ProfileDistance>;

}  // namespace velmora
