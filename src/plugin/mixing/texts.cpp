/*
 * Turns numbers, durations, song states and song details into the text or web address that the
 * user gets.
 */
#include "plugin/mixing/texts.h"

#include "core/text/encoding.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "core/text/url.h"
#include "plugin/web_addresses.h"

namespace velmora {

std::string formatThousands(int value) { return wideToMultiByte(formatThousandsWide(value)); }

// Minutes never carry into hours, and seconds keep two digits: 59 gives "0:59".
std::string formatMinutes(int seconds) { return formatText("%d:%02d", seconds / 60, seconds % 60); }

const char* songStatusText(SongStatus status) {
  // With no default case, a value outside the enumeration also ends up as "Unknown".
  switch (status) {
    case SongStatus::toBeAnalysed: return "To be analyzed";
    case SongStatus::unanalyzable: return "Unanalyzable";
    case SongStatus::analysed: return "Analyzed";
    case SongStatus::toBeVerified: return "Identified (to be verified)";
    case SongStatus::identifiedByName: return "Identified (by name only)";
    case SongStatus::unknown: break;
  }
  return "Unknown";
}

std::wstring buildIdeasUrl(const ItemRecord& record, std::string_view analysisData) {
  // The title goes in even when empty, so the later keys can each bring their own ampersand: title
  // A and artist B with no album give "title=A&artist=B".
  std::string query = "title=" + urlEscape(textOf(record.title));
  const auto addIfKnown = [&](const char* key, std::string_view value) {
    if (!value.empty()) query += key + urlEscape(value);
  };
  addIfKnown("&album=", textOf(record.album));
  addIfKnown("&artist=", textOf(record.artist));
  addIfKnown("&data=", analysisData);
  return kIdeasAddress + latin1ToWide(query) + L"&v=1";
}

}  // namespace velmora
