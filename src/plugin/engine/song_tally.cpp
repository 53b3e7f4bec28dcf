/*
 * Sorts songs by whether they are analysed and by their flags, and words the resulting counts for
 * the status line. tallySongs counts in one pass under the library's guard; the text functions
 * then work on the finished tally and need no guard.
 */
#include "plugin/engine/song_tally.h"

#include <algorithm>

#include "core/text/format.h"
#include "library/library.h"

namespace velmora {
namespace {

std::wstring totalText(const SongTally& tally) {
  return L"Songs: " + formatThousandsWide(tally.total);
}

std::wstring percentText(const SongTally& tally) {
  return L" (" + std::to_wstring(tally.percentReady()) + L"% ready)";
}

std::wstring readyText(const SongTally& tally, const std::wstring& rest = {}) {
  return L" (" + formatThousandsWide(tally.analysed) + L" ready" + rest + L")";
}

}  // namespace

// The unanalyzable flag on an analysed song means identifiedByName, unless processed is set too,
// which wins.
SongStatus statusOf(const Song& song) {
  const bool failed = song.has(SongFlag::unanalyzable);
  if (!song.isAnalysed()) return failed ? SongStatus::unanalyzable : SongStatus::toBeAnalysed;
  if (song.has(SongFlag::processed)) return SongStatus::analysed;
  return failed ? SongStatus::identifiedByName : SongStatus::toBeVerified;
}

int SongTally::percentReady() const {
  // An empty library counts as ready, which also avoids a division by zero.
  if (total == 0) return 100;
  // The product is formed in 64 bits, as 100 times a large count could overflow an int. Division
  // rounds down, so 199 of 200 gives 99.
  const auto percent = static_cast<int>(std::int64_t{analysed + unanalyzable} * 100 / total);
  return toVerify > 0 ? std::min(percent, 99) : percent;
}

SongTally tallySongs(const Library& library) {
  const auto scope = library.reading();
  SongTally tally;
  for (const Song* song : library.songs()) {
    const bool open = !song->has(SongFlag::processed | SongFlag::unanalyzable);
    ++tally.total;
    tally.open += open;
    tally.analysed += song->isAnalysed();
    tally.toVerify += song->isAnalysed() && open;
    // Counts unanalysed songs only, so that percentReady adds no song twice.
    tally.unanalyzable += !song->isAnalysed() && song->has(SongFlag::unanalyzable);
  }
  return tally;
}

std::wstring briefRunningText(const SongTally& tally, std::wstring_view activity) {
  return (totalText(tally) + percentText(tally) + L" -- ")
      .append(activity.empty() ? L"working..." : activity);
}

std::wstring detailedRunningText(const SongTally& tally, std::wstring_view queues) {
  return (totalText(tally) + readyText(tally) + L" -- Analysis ").append(queues);
}

std::wstring briefIdleText(const SongTally& tally, std::wstring_view extra) {
  std::wstring text = totalText(tally);
  if (tally.percentReady() < 100) text += percentText(tally);
  if (!extra.empty()) text.append(L" -- ").append(extra);
  return text;
}

// With 5 open songs, toVerify of 0 gives "to analyze", 5 gives "to verify" and 2 gives "to
// analyze/verify".
std::wstring detailedIdleText(const SongTally& tally) {
  if (tally.open == 0) return totalText(tally) + readyText(tally);
  const wchar_t* work = tally.toVerify == 0            ? L" to analyze"
                        : tally.toVerify == tally.open ? L" to verify"
                                                       : L" to analyze/verify";
  return totalText(tally) + readyText(tally, L", " + formatThousandsWide(tally.open) + work);
}

}  // namespace velmora
