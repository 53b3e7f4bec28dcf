/*
 * Splits the audible part of a song wherever activity in the presence band sets in or dies down,
 * then sums up the sections. scanSections restarts the spectrum's scan at each end it reports,
 * looking in turn for a rise and a fall, until a scan finds no end. findSections derives its
 * figures from these sections, measures two shares over the whole audible range, and has the
 * sections spelled out as letters.
 */
#include "analysis/structure/sections.h"

#include <algorithm>

#include "analysis/spectral/scaled_size.h"
#include "analysis/spectral/spectrum_obj.h"
#include "analysis/structure/audible_range.h"
#include "analysis/structure/segments.h"

namespace velmora {
namespace {

constexpr FrequencyBand kPresenceBand = {2100.0, 2600.0};
constexpr double kPresenceLevel = 0.0135;
constexpr FrequencyBand kBroadBand = {30.0, 5000.0};
constexpr double kBroadbandLevel = 0.006;
constexpr double kSectionBlockMs = 1000.0;
constexpr double kActiveShare = 0.5;

struct SectionScan {
  SegmentList<SectionSegment> sections;
  double bandActivitySum = 0.0;
  int bandActivityBlocks = 0;
};

// Calm and active sections in turn. The first is empty in a song that starts active.
SectionScan scanSections(const SpectrumObj& spectrum, Range audible) {
  SectionScan result;
  ActivityScan scan = {.startMs = audible.Low(),
                       .blockMs = kSectionBlockMs,
                       .band = kPresenceBand,
                       .level = kPresenceLevel,
                       .threshold = kActiveShare};
  // Kept across rounds: a section whose scan ends no later than it began takes over the length of
  // the round before, which is 0 in the first round.
  double lengthMs = 0.0;
  for (scan.untilAbove = true;; scan.untilAbove = !scan.untilAbove) {
    const BandActivity activity = spectrum.ScanBandActivity(scan);
    if (!activity.endMs || *activity.endMs > scan.startMs) {
      lengthMs = activity.endMs.value_or(audible.High()) - scan.startMs;
    }
    result.sections.push_back({{scan.startMs, lengthMs}, activity.meanShare});
    result.bandActivitySum += activity.bandActivitySum;
    result.bandActivityBlocks += activity.bandActivityBlocks;
    // Tested after the push, so the last section, which runs to the audible end, is in the list
    // and there is at least one.
    if (!activity.endMs) return result;
    scan.startMs = *activity.endMs;
  }
}

}  // namespace

SectionResults findSections(const SignalObj& song) {
  SpectrumObj spectrum(song, scaledSize(512, song.sampleRate()), WindowType::none);
  spectrum.Compute(/*overlap=*/0.0, kBroadBand.hiHz);
  const Range audible = audibleRange(song);
  const double audibleMs = audible.High() - audible.Low();
  SectionScan scan = scanSections(spectrum, audible);

  SectionResults results;
  double loudMs = 0.0;
  for (const SectionSegment& section : scan.sections) {
    results.segmentMaxShare = std::max(results.segmentMaxShare, section.level);
    // Goes by the measured share, not by the section's place in the alternation; a share of
    // exactly 0.5 does not count.
    if (section.level > kActiveShare) loudMs += section.lengthMs;
  }
  if (audibleMs > 0.0) results.segmentLoudFraction = loudMs / audibleMs;
  if (scan.bandActivityBlocks > 0) {
    results.bandActivityMean = scan.bandActivitySum / scan.bandActivityBlocks;
  }
  results.presenceShare =
      spectrum.BandShare(audible.Low(), audibleMs, kPresenceBand, kPresenceLevel);
  results.broadbandShare =
      spectrum.BandShare(audible.Low(), audibleMs, kBroadBand, kBroadbandLevel);
  // Sets the label fields of the sections in place, which is why `scan` is not const.
  results.segmentLetters = encodeSegments(scan.sections);
  return results;
}

}  // namespace velmora
