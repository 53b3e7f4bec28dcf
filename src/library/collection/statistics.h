#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "library/records/profile.h"

namespace velmora {

class Song;

// An artist or album with fewer analysed songs has no profile of its own.
inline constexpr int kMinimumProfileSongs = 6;

// Mean and sample standard deviation of each acoustic measure.
struct AnalysisStatistics {
  ProfileValues mean{};
  ProfileValues spread{};

  // Those of music at large, for a library too small to have its own.
  static const AnalysisStatistics& builtIn();
  // Over the analysed ones of `songs`; none when they are fewer than `minimum`.
  static std::optional<AnalysisStatistics> of(std::span<Song* const> songs, int minimum);

  // Turns means of raw analysis values into a profile. A measure without spread gives zero.
  Profile standardise(const Profile& raw) const;
};

// The raw means of the analysed ones of `songs`; none when they are fewer than `minimum`, or none.
std::optional<Profile> meanAnalysis(std::span<Song* const> songs, int minimum);

// The same, truncated toward zero.
std::optional<AnalysisValues> averageAnalysis(std::span<Song* const> songs, int minimum);

// Truncates toward zero, within the range of an analysis value.
AnalysisValues toAnalysisValues(const ProfileValues& raw);

}  // namespace velmora
