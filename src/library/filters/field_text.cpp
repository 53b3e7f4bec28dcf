/*
 * Turns a song's field into the text that lists show and text conditions compare. getFieldText()
 * hands expression fields over first, then reads the field's number once and picks a formatter by
 * field. The small helpers decide when a value stays blank: a zero year or size shows nothing,
 * while a zero count of tracks or album artists shows as "0".
 */
#include "core/istring.h"
#include "core/text/encoding.h"
#include "core/text/format.h"
#include "library/filters/expression_fields.h"
#include "library/filters/filter_field.h"
#include "library/records/album.h"
#include "library/records/artist.h"
#include "library/records/genre.h"
#include "library/records/name_order.h"
#include "library/records/song.h"
#include "platform/locale.h"

namespace velmora {
namespace {

constexpr std::int32_t kNotInLibraryTextId = 40378;
constexpr int kHighestRating = 5;

std::int32_t statusTextId(SongState state) {
  switch (state) {
    case SongState::excluded: return kNotInLibraryTextId;
    case SongState::processed: return 40379;
    case SongState::analysed: return 40380;
    case SongState::unanalyzable: return 40381;
    case SongState::failedForResources: return 40382;
    case SongState::waiting: return 40383;
    case SongState::analysedButFailed: return 40583;
  }
  return 0;
}

std::wstring artistTypeText(const Artist* artist) {
  struct TypeText {
    std::int32_t typeCode;
    std::int32_t textId;
  };
  constexpr TypeText kTexts[] = {{1, 40384}, {2, 40385},  {3, 40386},  {4, 40387},
                                 {5, 40388}, {10, 40389}, {11, 40390}, {20, 40391}};
  for (const TypeText& text : kTexts) {
    // A null artist matches no row, and neither does an unlisted type code, so both end in the
    // empty text.
    if (artist && artist->typeCode() == text.typeCode) return lookupFrontEndString(text.textId);
  }
  return {};
}

// An excluded song shows the text of the excluded state instead of its path. Text conditions
// compare this result too, so they do not see the path of such a song.
std::wstring locationText(const Song& song) {
  return song.has(SongFlag::excluded) ? lookupFrontEndString(kNotInLibraryTextId)
                                      : song.getLocation();
}

// One star per point, so 3 gives "***"; zero, negative numbers and anything above kHighestRating
// give the empty text. Without the lower bound, a negative number would turn into a huge string
// length.
std::wstring ratingText(int stars) {
  return stars >= 1 && stars <= kHighestRating ? std::wstring(stars, L'*') : std::wstring();
}

// Zero and negative numbers stay blank, without the unit; 320 with the bitrate's unit gives
// "320kbps".
std::wstring positiveText(int number, const wchar_t* unit = L"") {
  return number > 0 ? std::to_wstring(number) + unit : std::wstring();
}

// Unlike positiveText(), this shows negative numbers: -1 gives "-1".
std::wstring nonZeroText(int number) { return number ? std::to_wstring(number) : std::wstring(); }

template <class Record>
std::wstring nameText(const Record* record) {
  return std::wstring(nameOf(record));
}

}  // namespace

std::wstring durationText(const Song& song) {
  if (song.seconds == 0) return {};
  // Minutes are not split into hours: 3725 seconds give 62 and 5, shown as "62:05".
  return multiByteToWide(formatText("%d:%02d", song.seconds / 60, song.seconds % 60));
}

std::wstring getSongSize(const Song& song) {
  return song.size > 0 ? formatThousandsWide(song.size) : std::wstring();
}

std::wstring getFieldText(const Song& song, FilterField field, bool longDate) {
  using enum FilterField;
  if (isExpressionField(field)) return getExpressionText(song, field);

  const DateForm dateForm = longDate ? DateForm::longForm : DateForm::shortForm;
  // Fetched once for the cases below that format a number; the other cases ignore it.
  const std::int32_t number = getFieldNumber(song, field);
  switch (field) {
    case title: return song.title();
    case album: return nameText(song.album());
    case artist: return nameText(song.artist());
    case genre: return nameText(song.genre());
    case composer: return nameText(song.getField(SongField::composer));
    case conductor: return nameText(song.getField(SongField::conductor));
    case orchestra: return nameText(song.getField(SongField::orchestra));
    case lyricist: return nameText(song.getField(SongField::lyricist));
    case publisher: return std::wstring(song.getField(SongField::publisher));
    case partOfSet: return std::wstring(song.getField(SongField::partOfSet));
    case file: return locationText(song);
    // The text is looked up by state, so text conditions on the status compare the translated
    // words, while sorting by it compares the states themselves.
    case status: return lookupFrontEndString(statusTextId(song.getState()));
    case artistType: return artistTypeText(song.artist());
    case recordingId: return multiByteToWide(song.getRecordingIdText());
    case length: return durationText(song);
    case size: return getSongSize(song);
    case rating: return ratingText(number);
    case bitrate: return positiveText(number, L"kbps");
    case track:
    case year: return positiveText(number);
    case playCount:
    case serverValue: return nonZeroText(number);
    // These three show their counts even for the records that stand in for a missing tag.
    case artistTracks: return std::to_wstring(song.artist() ? song.artist()->songCount() : 0);
    case albumTracks: return std::to_wstring(song.album() ? song.album()->songs().size() : 0);
    case albumArtists: return std::to_wstring(song.album() ? song.album()->countArtists() : 0);
    case added:
    case modified: return formatDate(number, dateForm);
    // A zero shows blank here, whereas the two dates above are formatted whatever they hold.
    case lastPlayed: return number ? formatDate(number, dateForm) : std::wstring();
    case duplicate:
    case enabled: return number ? L"Yes" : L"No";
    // The filter reference and the flags for image, lyrics, analysis and DRM have no text, nor has
    // a number that names no field.
    default: return {};
  }
}

}  // namespace velmora
