/*
 * Reduces a list of sections to a string of letters. encodeSegments takes a pattern from the
 * front, writes a new letter and has labelRecurrences mark the later stretches that match; on
 * reaching those, the loop writes the stored letter instead. Sections of 20, 40 and 21 s with
 * levels 0.1, 0.7 and 0.15 give "ABA".
 */
#include "analysis/structure/segments.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using Sections = std::span<SectionSegment>;

constexpr double kMatchingLevelGap = 0.12;
constexpr double kMatchingLengthGapMs = 2000.0;
constexpr double kShortestOpeningMs = 2000.0;
constexpr double kShortSegmentMs = 5000.0;
constexpr std::size_t kMaxLetters = 128;

// A pattern is one long segment, or else runs through the short segments that follow its first up
// to and including the next long one. A short first segment takes its follower as short too.
std::size_t patternLength(Sections segments) {
  const auto isShort = [&](std::size_t i) { return segments[i].lengthMs < kShortSegmentMs; };
  // Lengths of 20, 3, 4, 15 and 30 s give 4: the loop stops at 15 s, which is then added. The
  // final minimum keeps a lone short segment at 1.
  std::size_t length = isShort(0) ? 2 : 1;
  while (length < segments.size() && isShort(length)) ++length;
  return std::min(length > 1 ? length + 1 : length, segments.size());
}

void labelRecurrences(Sections pattern, Sections rest, int letter) {
  while (!rest.empty()) {
    std::size_t matching = 0;
    if (!rest.front().labelled) {
      const std::size_t comparable = std::min(pattern.size(), rest.size());
      while (matching < comparable && pattern[matching].Matches(rest[matching])) ++matching;
    }
    if (matching == pattern.size()) {
      rest.front().label = letter;
      for (SectionSegment& segment : rest.first(matching)) segment.labelled = true;
    }
    // After a partial match the segments that did match are passed over too, not tried as new
    // starts. The minimum of 1 keeps the loop moving.
    rest = rest.subspan(std::max<std::size_t>(matching, 1));
  }
}

}  // namespace

// Both limits are inclusive. Matching does not carry over: at equal levels 10 s matches 12 s and
// 12 s matches 14 s, but 10 s does not match 14 s.
bool SectionSegment::Matches(const SectionSegment& other) const {
  return std::abs(level - other.level) <= kMatchingLevelGap &&
         std::abs(lengthMs - other.lengthMs) <= kMatchingLengthGapMs;
}

std::string encodeSegments(std::span<SectionSegment> segments) {
  while (!segments.empty() && segments.front().lengthMs < kShortestOpeningMs) {
    segments = segments.subspan(1);
  }

  std::string letters;
  const auto write = [&](int letter) {
    letters += letters.size() < kMaxLetters ? static_cast<char>(letter) : '\0';
  };
  int nextLetter = 'A';
  while (!segments.empty()) {
    if (segments.front().labelled) {
      // Within a recurrence only the first segment has a label, so the whole stretch yields one
      // letter.
      if (segments.front().label != 0) write(segments.front().label);
      segments = segments.subspan(1);
      continue;
    }
    const Sections pattern = segments.first(patternLength(segments));
    segments = segments.subspan(pattern.size());
    write(nextLetter);
    labelRecurrences(pattern, segments, nextLetter++);
  }
  return letters;
}

}  // namespace velmora
