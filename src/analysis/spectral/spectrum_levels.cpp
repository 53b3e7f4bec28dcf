// The levels and statistics of a SpectrumObj.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "analysis/spectral/spectrum_obj.h"

namespace velmora {
namespace {

// Added to each cell before its logarithm, so a cell of 0 counts as -100 dB instead of minus
// infinity.
constexpr double kDecibelFloor = 0.00001;
constexpr double kAudibleMagnitude = 0.001;
constexpr double kSilentMagnitude = 0.000001;
constexpr double kCentroidTopHz = 8000.0;
constexpr FrequencyBand kFlatnessBand{250.0, 8000.0};

template <typename Values>
double sumOf(const Values& values) {
  // The 0.0 makes the running sum a double even when the values are floats.
  return std::accumulate(values.begin(), values.end(), 0.0);
}

template <typename Values>
double meanOf(const Values& values) {
  return values.empty() ? 0.0 : sumOf(values) / static_cast<double>(values.size());
}

template <typename Values>
double sampleDeviation(const Values& values, double mean) {
  // The divisor is one less than the count, so fewer than two values have no deviation to
  // estimate.
  if (values.size() < 2) return 0.0;
  double squares = 0.0;
  for (const double value : values) squares += (value - mean) * (value - mean);
  return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

double highestOf(std::span<const float> cells) {
  float highest = 0.0F;
  for (const float cell : cells) highest = std::max(highest, cell);
  return highest;
}

double percentAbove(std::span<const float> cells, double level) {
  if (cells.empty()) return 0.0;
  const auto above = std::ranges::count_if(cells, [level](float cell) { return cell > level; });
  return 100.0 * static_cast<double>(above) / static_cast<double>(cells.size());
}

// The sum of ln(cell + offset), taking a logarithm only when the product is about to underflow.
double sumOfLogs(std::span<const float> cells, double offset) {
  constexpr double kSmallestSafeProduct = 1e-200;
  double sum = 0.0;
  double product = 1.0;
  for (const float cell : cells) {
    product *= cell + offset;
    // With an offset of 0.00001, some 40 zero cells bring the product down to the limit; its
    // logarithm then goes into sum and the product restarts at 1. With an offset of 0, a zero cell
    // makes the sum minus infinity, which Flatness turns into 0.
    if (product < kSmallestSafeProduct) sum += std::log(std::exchange(product, 1.0));
  }
  return sum + std::log(product);
}

}  // namespace

double SpectrumObj::BandMeanLevel(double startMs, double lengthMs, FrequencyBand band,
                                  LevelScale scale) const {
  const Bins bins = BinsOf(band);
  const int first = FrameStartingAt(startMs);
  const int frames = FramesLasting(lengthMs);
  // A stretch shorter than one step lasts 0 frames, so it ends here before the division.
  if (frames == 0 || bins.count == 0) return 0.0;
  double sum = 0.0;
  for (int frame = first; frame < std::min(first + frames, frameCount()); ++frame) {
    sum += LevelSum(frame, bins, scale);
  }
  // Divides by the frames asked for, not by those found: 10 frames of which 4 exist still divide
  // by 10.
  return sum / (static_cast<double>(frames) * bins.count);
}

double SpectrumObj::BandLevelDb(int frame, FrequencyBand band) const {
  const double sum = sumOf(Cells(frame, BinsOf(band)));
  // A sum of 0.1 gives -20 dB. A sum of 0 has no logarithm and gives 0.
  return sum > 0.0 ? 20.0 * std::log10(sum) : 0.0;
}

double SpectrumObj::LevelSum(int frame, Bins bins, LevelScale scale) const {
  const auto cells = Cells(frame, bins);
  if (scale == LevelScale::linear) return sumOf(cells);
  // The cells' decibels added up: 20 * log10(x) equals 20 * log10(e) * ln(x), so one factor
  // converts the whole sum of natural logarithms.
  return 20.0 * std::numbers::log10e * sumOfLogs(cells, kDecibelFloor);
}

double SpectrumObj::Centroid(int frame, double maxHz) const {
  const double width = binWidth();
  // The minimum is taken before the cast, so an infinite maxHz is no problem. The end is
  // exclusive: with bins 20 Hz wide and a maxHz of 8000, bins 1 to 399 count. Bin 0, the constant
  // part, is left out.
  const auto end = static_cast<int>(std::min<double>(maxHz / width, rowSize()));
  const auto row = GetFrame(frame);
  double weighted = 0.0;
  double total = 0.0;
  for (int k = 1; k < end; ++k) {
    weighted += static_cast<double>(row[k]) * k * width;
    total += row[k];
  }
  // Near silence the quotient would be mostly noise, so the mean of the bins must exceed the
  // silent magnitude. Testing end first keeps the divisor above 0.
  return end > 1 && total / (end - 1) > kSilentMagnitude ? weighted / total : 0.0;
}

double SpectrumObj::Flatness(int frame, FrequencyBand band) const {
  const auto cells = Cells(frame, BinsOf(band));
  const double mean = meanOf(cells);
  if (mean < kSilentMagnitude) return 0.0;
  // The geometric mean over the arithmetic mean: 1 when all cells are equal, near 0 when a few
  // stand out. Cells of 0.1 and 0.4 give 0.2 / 0.25 = 0.8. An empty band has a mean of 0 and has
  // already returned.
  return std::exp(sumOfLogs(cells, 0.0) / static_cast<double>(cells.size())) / mean;
}

SpectrumStatistics SpectrumObj::ComputeStatistics() const {
  std::vector<double> centroids;
  std::vector<double> flatnesses;
  std::vector<double> frameLevels;
  for (int frame = 0; frame < frameCount(); ++frame) {
    centroids.push_back(Centroid(frame, kCentroidTopHz));
    flatnesses.push_back(Flatness(frame, kFlatnessBand));
    frameLevels.push_back(meanOf(GetFrame(frame)));
  }

  SpectrumStatistics statistics;
  statistics.meanCentroid = meanOf(centroids);
  statistics.centroidDeviation = sampleDeviation(centroids, statistics.meanCentroid);
  statistics.meanFlatness = meanOf(flatnesses);
  statistics.flatnessDeviation = sampleDeviation(flatnesses, statistics.meanFlatness);
  // The mean of the frames' means, which rounds a little differently from that of all values.
  statistics.meanLevel = meanOf(frameLevels);
  statistics.maxLevel = highestOf(values());
  // The deviation over all cells is taken around the mean of the frame means, so meanLevel must be
  // set before this and the percentage below.
  statistics.levelDeviation = sampleDeviation(values(), statistics.meanLevel);
  statistics.percentAboveMean = percentAbove(values(), statistics.meanLevel);
  statistics.percentAboveFloor = percentAbove(values(), kAudibleMagnitude);
  return statistics;
}

std::vector<SegmentLevels> SpectrumObj::SegmentStatistics(
    std::span<const Range> sampleRanges) const {
  const double songMean = meanOf(values());
  // Turns a sample position into the index of the first cell of its frame, so ranges are widened
  // or narrowed to whole frames.
  const auto cellAt = [this](double sample) {
    return static_cast<std::size_t>(FrameStartingAt(sample * 1000.0 / sampleRate_)) * rowSize();
  };
  std::vector<SegmentLevels> segments;
  for (const Range& range : sampleRanges) {
    const std::size_t first = cellAt(range.Low());
    // The frame of the range's high end is excluded. With rows of 513, frames 2 to 5 give cells
    // 1026 to 2564, three rows. A range within one frame yields no cells, and its levels are 0.
    const auto cells = values().subspan(first, std::max(first, cellAt(range.High())) - first);
    const double mean = meanOf(cells);
    segments.push_back(
        {mean, highestOf(cells), percentAbove(cells, mean), percentAbove(cells, songMean)});
  }
  return segments;
}

BandLevels::BandLevels(const SpectrumObj& spectrum, FrequencyBand band, LevelScale scale)
    : spectrum_(spectrum), sumBeforeFrame_(spectrum.frameCount() + 1) {
  const auto bins = spectrum.BinsOf(band);
  binCount_ = bins.count;
  for (int frame = 0; frame < spectrum.frameCount(); ++frame) {
    // Entry f holds the sum of all frames before f: frame sums of 3, 1 and 4 are stored as 0, 3,
    // 4, 8. The sums are taken once, so a later Compute on the spectrum calls for a new
    // BandLevels.
    sumBeforeFrame_[frame + 1] = sumBeforeFrame_[frame] + spectrum.LevelSum(frame, bins, scale);
  }
}

double BandLevels::MeanLevel(double startMs, double lengthMs) const {
  const int first = spectrum_.FrameStartingAt(startMs);
  const int frames = spectrum_.FramesLasting(lengthMs);
  if (frames == 0 || binCount_ == 0) return 0.0;
  const int end = std::min(first + frames, spectrum_.frameCount());
  // Continuing those numbers, frames 1 and 2 sum to 8 - 3 = 5. The divisor again counts the frames
  // asked for, as in BandMeanLevel.
  return (sumBeforeFrame_[end] - sumBeforeFrame_[first]) /
         (static_cast<double>(frames) * binCount_);
}

}  // namespace velmora
