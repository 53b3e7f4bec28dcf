#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

class Song;

// What a filter condition or a column can ask of a song. The values are stored in the cache file,
// which may hold any other number as well.
enum class FilterField : std::int32_t {
  album = 0,
  artist = 1,
  length = 2,
  title = 3,
  track = 4,
  year = 5,
  status = 6,
  size = 7,
  genre = 8,
  file = 9,
  added = 10,
  artistType = 11,
  filter = 12,
  artistTracks = 13,
  composer = 14,
  conductor = 15,
  orchestra = 16,
  lyricist = 17,
  bitrate = 18,
  rating = 19,
  hasImage = 20,
  hasLyrics = 21,
  hasAnalysis = 22,
  modified = 23,
  duplicate = 24,
  albumTracks = 25,
  albumArtists = 26,
  hasDrm = 27,
  lastPlayed = 28,
  playCount = 29,
  publisher = 30,
  enabled = 31,
  partOfSet = 32,
  firstExpression = 33,
  lastExpression = 42,
  serverValue = 43,
  recordingId = 44,
};

constexpr bool isExpressionField(FilterField field) {
  return field >= FilterField::firstExpression && field <= FilterField::lastExpression;
}

enum class FieldType { text = 0, number = 1, date = 2, filterReference = 3, flag = 4 };

// None for a number that names no field.
std::optional<FieldType> getFieldType(FilterField field);

// What a number, date or flag condition compares; zero for other fields.
std::int32_t getFieldNumber(const Song& song, FilterField field);

// What a list shows and a text condition compares; empty for a number that names no field.
std::wstring getFieldText(const Song& song, FilterField field, bool longDate = false);

// Minutes and seconds, as "3:07"; empty for a song without a length.
std::wstring durationText(const Song& song);

// The size with thousands separators; empty for a song without one.
std::wstring getSongSize(const Song& song);

}  // namespace velmora
