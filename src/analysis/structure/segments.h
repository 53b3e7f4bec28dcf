#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace velmora {

// A stretch of a song.
struct SegmentObj {
  double startMs = 0.0;
  double lengthMs = 0.0;
  bool labelled = false;  // Claimed as part of a recurring pattern.
  int label = 0;          // The pattern's letter, on the first segment of a recurrence.
};

// A run of similar band activity.
struct SectionSegment : SegmentObj {
  double level = 0.0;

  // Whether level and length are both close to the other's.
  bool Matches(const SectionSegment& other) const;
  bool Differs(const SectionSegment& other) const { return !Matches(other); }
};

// A stretch that ends where many bands change their level together; `level` sums those changes.
struct GroupSegment : SectionSegment {
  static constexpr int kBands = 400;

  int eventCount = 0;
  std::array<double, kBands> profile{};  // Each band's change in dB.
};

// A stretch that repeats itself.
struct ChangeSegment : SegmentObj {
  int repeatCount = 0;
  double periodMs = 0.0;

  static bool Matches(const SegmentObj&) { return true; }
  static bool Differs(const SegmentObj&) { return false; }
};

// Segments in time order.
template <typename Segment>
using SegmentList = std::vector<Segment>;

// Spells out a song's form, such as "ABACA": a new letter for each new pattern of segments and the
// same letter where it recurs. Labels the recurrences. Letters after the 128th are NUL.
std::string encodeSegments(std::span<SectionSegment> segments);

}  // namespace velmora
