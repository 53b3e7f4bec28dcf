#pragma once

#include "analysis/structure/band_changes.h"
#include "analysis/structure/segments.h"

namespace velmora {

struct ChangeGroupResults {
  double changeGroupScore = 0.0;  // Grows with the changes that many bands make together.
  double bandChangeScore = 0.0;   // Grows with the changes of the bands that change often.
  SegmentList<GroupSegment> groups;
};

// Both scores are 0 for a song of under 10 s.
ChangeGroupResults findChangeGroups(const SignalObj& song);
ChangeGroupResults scoreBandChanges(BandChanges found, double songMs);

}  // namespace velmora
