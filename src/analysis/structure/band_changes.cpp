/*
 * Computes one spectrum of the song and walks up to 400 narrow logarithmic bands through it, each
 * with its own BandScanner. A scanner moves two adjoining 12 s windows along the audible range;
 * where their mean levels part, it locates the moment and measures again around it before it
 * appends a change. The changes therefore come out band after band, in time order only within a
 * band.
 */
#include "analysis/structure/band_changes.h"

#include <cmath>
#include <optional>

#include "analysis/analysis_controls.h"
#include "analysis/spectral/scaled_size.h"
#include "analysis/spectral/spectrum_obj.h"
#include "analysis/structure/audible_range.h"
#include "analysis/structure/segments.h"

namespace velmora {
namespace {

constexpr FrequencyBand kScannedRange = {50.0, 10000.0};
constexpr double kSideMs = 12000.0;
constexpr double kScanStepMs = 500.0;
constexpr double kSuspectedChangeDb = 2.5;
constexpr double kConfirmedChangeDb = 3.5;
constexpr double kLeastSustainedShare = 0.45;

class BandScanner {
 public:
  BandScanner(const SpectrumObj& spectrum, FrequencyBand band, Range audible)
      : spectrum_(spectrum),
        band_(band),
        levels_(spectrum, band, LevelScale::decibels),
        firstMs_(audible.Low()),
        lastMs_(audible.High()) {}

  void AppendChanges(int bandIndex, std::vector<BandChange>& changes) const {
    // Lags behind only in the first round: after an unchanged start the scan goes on from 500 ms,
    // wherever the song begins.
    double reachedMs = 0.0;
    for (double ms = firstMs_; ms + 2 * kSideMs < lastMs_; ms = reachedMs) {
      const double before = SideLevel(ms);
      const double after = SideLevel(ms + kSideMs);
      if (std::abs(before - after) <= kSuspectedChangeDb) {
        reachedMs += kScanStepMs;
        continue;
      }
      const bool rising = after > before;
      const double changeMs = LocateChange(ms, after, rising);
      const std::optional<double> diff = ConfirmChange(changeMs, rising);
      if (diff) changes.push_back({changeMs, bandIndex, *diff});
      // A confirmed change becomes the start of the next earlier side, so the same step is not
      // found twice. Without one, the scan moves on by half a second.
      reachedMs = diff ? changeMs : ms + kScanStepMs;
    }
  }

 private:
  double SideLevel(double startMs) const { return levels_.MeanLevel(startMs, kSideMs); }

  // The first half second of the later side that is 5 % beyond that side's (negative) level.
  double LocateChange(double startMs, double newLevel, bool rising) const {
    double ms = startMs + kSideMs;
    for (; ms < startMs + 2 * kSideMs && ms < lastMs_ - kScanStepMs; ms += kScanStepMs) {
      const double level = levels_.MeanLevel(ms, kScanStepMs);
      // Levels are negative decibels, so a factor of 1.05 lowers them: against a new level of -40
      // dB, a rise needs a half second above about -38.1 dB and a fall one below about -42.1 dB.
      if (rising ? level * 1.05 > newLevel : level * 0.95 < newLevel) break;
    }
    return ms;
  }

  // The size of the change, if it is large and, but at the song's end, its loud side is sustained.
  std::optional<double> ConfirmChange(double ms, bool rising) const {
    const double before = SideLevel(ms - kSideMs);
    const double after = SideLevel(ms);
    const double diff = std::abs(before - after);
    if (diff <= kConfirmedChangeDb) return std::nullopt;
    if (ms >= lastMs_ - kSideMs) return diff;

    // Turns decibels into an amplitude, such as -40 dB into 0.01. A few very loud cells could lift
    // the mean alone, hence the test of how much of the loud side reaches it.
    const double magnitude = std::pow(10.0, (rising ? after : before) * 0.05);
    const double share = spectrum_.BandShare(rising ? ms : ms - kSideMs, kSideMs, band_, magnitude);
    return share > kLeastSustainedShare ? std::optional(diff) : std::nullopt;
  }

  const SpectrumObj& spectrum_;
  FrequencyBand band_;
  BandLevels levels_;
  double firstMs_;
  double lastMs_;
};

}  // namespace

BandChanges findBandChanges(const SignalObj& song) {
  constexpr double kRoundingMarginHz = 10.0;
  SpectrumObj spectrum(song, scaledSize(4096, song.sampleRate()), WindowType::hamming);
  spectrum.Compute(/*overlap=*/0.0, kScannedRange.hiHz + kRoundingMarginHz);
  const Range audible = audibleRange(song);

  BandChanges result = {.scannedBands = GroupSegment::kBands};
  double logHz = std::log(kScannedRange.loHz);
  const double logStep = (std::log(kScannedRange.hiHz) - logHz) * (1.0 / GroupSegment::kBands);
  for (int index = 0; index < GroupSegment::kBands; ++index) {
    throwIfQuickShutdown();
    const FrequencyBand band = {std::exp(logHz), std::exp(logHz + logStep)};
    BandScanner(spectrum, band, audible).AppendChanges(index, result.changes);
    // Passes over bands that start less than a bin above this one, which the spectrum cannot tell
    // apart. With bins of 10.8 Hz, the band at 50 Hz is followed by index 15 at about 61 Hz, and
    // scannedBands drops by 14.
    for (logHz += logStep; std::exp(logHz) - band.loHz < spectrum.binWidth(); logHz += logStep) {
      ++index;
      --result.scannedBands;
    }
  }
  return result;
}

}  // namespace velmora
