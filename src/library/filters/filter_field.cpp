/*
 * Sorts the filter fields into types and reads their comparable numbers from a song.
 * getFieldType() tells a caller how to compare a field, and getFieldNumber() supplies the value
 * for numbers, dates and flags. The two switches must stay in step: a field typed as one of those
 * but absent from getFieldNumber() would compare as zero for every song.
 */
#include "library/filters/filter_field.h"

#include "core/text/numbers.h"
#include "library/filters/expression_fields.h"
#include "library/records/album.h"
#include "library/records/artist.h"
#include "library/records/song.h"
#include "library/records/truncation.h"

namespace velmora {

std::optional<FieldType> getFieldType(FilterField field) {
  using enum FilterField;
  // This has to come before the switch: expression fields lie inside the range tested at its end
  // and would all come out as text.
  if (isExpressionField(field)) return getExpressionType(field);
  switch (field) {
    case length:
    case track:
    case year:
    case size:
    case artistTracks:
    case bitrate:
    case rating:
    case albumTracks:
    case albumArtists:
    case playCount:
    case partOfSet:
    case serverValue: return FieldType::number;
    case added:
    case modified:
    case lastPlayed: return FieldType::date;
    case hasImage:
    case hasLyrics:
    case hasAnalysis:
    case duplicate:
    case hasDrm:
    case enabled: return FieldType::flag;
    case filter: return FieldType::filterReference;
    default:
      // A stored number can be anything, so -1 or 45 gives none. Whatever else gets here is text,
      // so a new field of another type needs a case above, and one numbered past recordingId needs
      // this bound moved.
      if (field < album || field > recordingId) return std::nullopt;
      return FieldType::text;
  }
}

std::int32_t getFieldNumber(const Song& song, FilterField field) {
  using enum FilterField;
  if (isExpressionField(field)) return truncateTo<std::int32_t>(getExpressionNumber(song, field));

  // The records that stand in for a missing tag are no real artist or album.
  const bool hasRealArtist = song.artist() && !song.artist()->isVarious();
  // A lambda, so that the album is looked at only when an album field is asked for.
  const auto hasRealAlbum = [&] { return song.album() && !song.album()->isMiscellaneous(); };
  switch (field) {
    case length: return song.seconds;
    case track: return song.track;
    case year: return song.year;
    case size: return song.size;
    case bitrate: return song.bitrate;
    case serverValue: return song.serverValue;
    case rating: return song.getField(SongField::rating);
    case playCount: return song.getField(SongField::playCount);
    // The field itself is text, which getFieldText() shows whole; conditions and sorting use only
    // this number.
    case partOfSet: return leadingNumber(song.getField(SongField::partOfSet));
    case artistTracks: return hasRealArtist ? song.artist()->songCount() : 0;
    case albumTracks: return hasRealAlbum() ? static_cast<int>(song.album()->songs().size()) : 0;
    case albumArtists: return hasRealAlbum() ? song.album()->countArtists() : 0;
    case added: return song.dateAdded;
    case modified: return song.lastModified;
    case lastPlayed: return song.getField(SongField::lastPlayed);
    case hasImage: return song.has(SongFlag::hasImage);
    case hasLyrics: return song.has(SongFlag::hasLyrics);
    case hasAnalysis: return song.has(SongFlag::hasAnalysisTag);
    case duplicate: return song.has(SongFlag::duplicate);
    case hasDrm: return song.has(SongFlag::drmProtected);
    // The song stores the opposite flag, hence the negation.
    case enabled: return !song.has(SongFlag::disabled);
    default: return 0;
  }
}

}  // namespace velmora
