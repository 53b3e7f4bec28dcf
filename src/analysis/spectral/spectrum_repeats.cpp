// Where the frames of a SpectrumObj repeat.

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

#include "analysis/analysis_controls.h"
#include "analysis/spectral/spectrum_obj.h"

namespace velmora {
namespace {

// What a difference counts for where one spectrum rises from the bin below and the other falls.
constexpr float kSimilarSlopeWeight = 3.0F;
constexpr float kSteadySlopeWeight = 4.0F;

float cellDifference(const float* a, const float* b, float slopeWeight) {
  const bool opposed = (a[0] >= a[-1]) != (b[0] >= b[-1]);
  return std::abs(a[0] - b[0]) * (opposed ? slopeWeight : 1.0F);
}

constexpr int kCellsPerRun = 16;

// The sum of cellDifference over kCellsPerRun cells.
float runDifference(const float* a, const float* b, float slopeWeight) {
  __m128 all = _mm_setzero_ps();
  __m128 opposed = _mm_setzero_ps();
  for (int k = 0; k < kCellsPerRun; k += 4) {
    const __m128 x = _mm_loadu_ps(a + k);
    const __m128 y = _mm_loadu_ps(b + k);
    const __m128 xRises = _mm_cmpge_ps(x, _mm_loadu_ps(a + k - 1));
    const __m128 yRises = _mm_cmpge_ps(y, _mm_loadu_ps(b + k - 1));
    const __m128 difference = _mm_andnot_ps(_mm_set1_ps(-0.0F), x - y);
    all += difference;
    opposed += _mm_and_ps(_mm_xor_ps(xRises, yRises), difference);
  }
  const __m128 sums = all + opposed * (slopeWeight - 1.0F);
  return (sums[0] + sums[1]) + (sums[2] + sums[3]);
}

}  // namespace

std::optional<int> SpectrumObj::FindSimilarFrame(int refFrame, int firstFrame, int span,
                                                 double threshold, FrequencyBand band) const {
  throwIfQuickShutdown();
  const Bins bins = BinsOf(band);
  const double limit = threshold * bins.count;
  const int end = std::min(refFrame + span + 1, frameCount());
  for (int frame = std::max(0, firstFrame); frame < end; ++frame) {
    if (FrameDifference(refFrame, frame, bins, kSimilarSlopeWeight, limit) < limit) return frame;
  }
  return std::nullopt;
}

bool SpectrumObj::IsSteady(int frame, int span, double threshold, FrequencyBand band) const {
  if (frame + 2 * span - 1 >= frameCount()) return false;
  const Bins bins = BinsOf(band);
  double allowance = threshold * bins.count * span * 2;
  for (int f = frame; f < frame + span && allowance > 0.0; ++f) {
    allowance -= FrameDifference(f, f + span, bins, kSteadySlopeWeight, allowance);
  }
  return allowance > 0.0;
}

// Stops adding once the limit is reached, which most pairs of frames do within their lowest bins.
double SpectrumObj::FrameDifference(int refFrame, int frame, Bins bins, float slopeWeight,
                                    double limit) const {
  const float* a = GetFrame(refFrame).data();
  const float* b = GetFrame(frame).data();
  const int end = bins.first + bins.count;
  int k = bins.first;
  double sum = 0.0;
  if (k == 0 && end > 0) {  // The lowest bin has no slope.
    sum = std::abs(a[0] - b[0]);
    k = 1;
  }
  for (; k + kCellsPerRun <= end; k += kCellsPerRun) {
    sum += runDifference(a + k, b + k, slopeWeight);
    if (sum >= limit) return sum;
  }
  for (; k < end; ++k) sum += cellDifference(a + k, b + k, slopeWeight);
  return sum;
}

}  // namespace velmora
