/*
 * Averages the acoustic measures of analysed songs and rescales such averages by the mean and
 * spread of a larger set. meanAnalysis does the summing for both averageAnalysis and
 * AnalysisStatistics::of, which then walks the songs a second time to get the spread. Both walks
 * skip songs without analysis, so the sample count of the first also fits the second. standardise
 * applies the result, or the built-in figures, to raw means.
 */
#include "library/collection/statistics.h"

#include <algorithm>
#include <cmath>

#include "library/records/song.h"
#include "library/records/truncation.h"

namespace velmora {

const AnalysisStatistics& AnalysisStatistics::builtIn() {
  // Made at compile time and kept for the whole run, so the returned reference stays valid.
  // Position i in both arrays belongs to measure i of a song's analysis.
  static constexpr AnalysisStatistics kBuiltIn{
      .mean = {-25404.99904559637,  -24742.262251238888, -18547.591499514932, -31754.575405752643,
               -523.6944597393743,  14391.55030808359,   -27323.99304124387,  -31948.97283620441,
               -31508.581336689476, -5144.848391410367,  -25688.187734340176, 14686.942358216,
               -25633.997262644538, -5358.02059833766,   -25981.28904795616,  -31049.681889928943,
               -3256.1726421772987, -19707.154990954143, -21084.068344738982, -11900.054883452634,
               -24583.42243897323,  -31624.352064815543, -32112.252413539947, -8432.629597000445,
               -20155.801248066284, -3105.0926977634444, -15151.363952909096, -30417.99330344267,
               -14925.016817430977, -1273.0847426518787, -3491.5747187917877, -21746.864668711816,
               -16076.930396706783, -29812.29329033273,  -32127.42196701539},
      .spread = {4709.235558,  4116.363294,  7298.056235,  1563.344923, 13322.002378, 14126.798199,
                 11322.973169, 1118.400648,  1630.489196,  7161.611467, 2005.115174,  7900.624274,
                 9510.275506,  7479.123557,  8180.483163,  2795.462594, 7503.068768,  2915.498047,
                 10847.497438, 7859.67446,   7734.065567,  1696.761077, 3034.979081,  11656.008303,
                 13819.841418, 11236.818109, 11025.095397, 7354.811904, 6386.58443,   5299.885486,
                 6145.087916,  5947.231131,  8620.095857,  8463.916376, 2814.583278}};
  return kBuiltIn;
}

std::optional<AnalysisStatistics> AnalysisStatistics::of(std::span<Song* const> songs,
                                                         int minimum) {
  const std::optional<Profile> raw = meanAnalysis(songs, minimum);
  if (!raw) return std::nullopt;
  AnalysisStatistics statistics{.mean = raw->values};
  // One sample would make the divisor below zero. The spread stays at zero instead, and
  // standardise passes over such measures.
  if (raw->sampleCount < 2) return statistics;

  ProfileValues squares{};
  for (const Song* song : songs) {
    if (!song->isAnalysed()) continue;
    for (std::size_t i = 0; i < kAnalysisSize; ++i) {
      // Needs the finished mean, hence the second walk. Values 2, 4 and 6 have mean 4 and squares
      // adding up to 8; divided by 3 - 1 that is 4, so the spread is 2.
      const double deviation = song->analysis[i] - raw->values[i];
      squares[i] += deviation * deviation;
    }
  }
  for (std::size_t i = 0; i < kAnalysisSize; ++i) {
    statistics.spread[i] = std::sqrt(squares[i] / (raw->sampleCount - 1));
  }
  return statistics;
}

Profile AnalysisStatistics::standardise(const Profile& raw) const {
  Profile profile{.sampleCount = raw.sampleCount};
  for (std::size_t i = 0; i < kAnalysisSize; ++i) {
    // With mean 4 and spread 2, a raw value of 10 becomes 3. The test keeps a zero spread from
    // dividing.
    if (spread[i] != 0) profile.values[i] = (raw.values[i] - mean[i]) / spread[i];
  }
  return profile;
}

std::optional<Profile> meanAnalysis(std::span<Song* const> songs, int minimum) {
  Profile raw;
  for (const Song* song : songs) {
    if (!song->isAnalysed()) continue;
    ++raw.sampleCount;
    for (std::size_t i = 0; i < kAnalysisSize; ++i) raw.values[i] += song->analysis[i];
  }
  // Asks for at least one song even when the minimum is zero or negative, since the next line
  // divides by the count.
  if (raw.sampleCount < std::max(minimum, 1)) return std::nullopt;
  for (double& value : raw.values) value /= raw.sampleCount;
  return raw;
}

std::optional<AnalysisValues> averageAnalysis(std::span<Song* const> songs, int minimum) {
  const std::optional<Profile> raw = meanAnalysis(songs, minimum);
  if (!raw) return std::nullopt;
  return toAnalysisValues(raw->values);
}

AnalysisValues toAnalysisValues(const ProfileValues& raw) {
  AnalysisValues values;
  std::ranges::transform(raw, values.begin(), truncateTo<std::int16_t>);
  return values;
}

}  // namespace velmora
