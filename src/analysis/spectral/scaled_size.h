#pragma once

namespace velmora {

// The rate at which songs are analysed, and for which frame sizes and orders are stated.
inline constexpr int kAnalysisRate = 22050;

// The size that lasts as long at `sampleRate` as `size` does at the analysis rate.
constexpr int scaledSize(int size, int sampleRate) {
  constexpr double kSecondsPerSample = 1.0F / kAnalysisRate;
  // Sizes are positive, so adding a half rounds; std::lround would not be constexpr.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return static_cast<int>(sampleRate * kSecondsPerSample * size + 0.5);
}

}  // namespace velmora
