/*
 * Turns a database record into a HostSong. Texts go from the ANSI code page to wide strings, and
 * year, track and length are copied as they stand. The other numbers are parsed from the record's
 * extended fields by name, scaled where HostSong wants another unit.
 */
#include "plugin/engine/host_song.h"

#include <algorithm>
#include <limits>

#include "core/text/encoding.h"
#include "core/text/numbers.h"

namespace velmora {
namespace {

constexpr int kBytesPerKilobyte = 1024;
constexpr int kBitsPerKilobit = 1000;

// The product is formed in 64 bits and clamped before it is narrowed. A BITRATE of 320 becomes
// 320000, while a FILESIZE of 3000000 would be 3072000000 bytes and is held at 2147483647. A
// missing field is read as empty text.
std::int32_t extendedNumber(const ItemRecord& record, std::string_view name, int unit = 1) {
  using Limits = std::numeric_limits<std::int32_t>;
  const std::int64_t number = leadingNumber(textOf(getExtendedInfo(record, name)));
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(number * unit, Limits::min(), Limits::max()));
}

}  // namespace

HostSong readHostSong(const ItemRecord& record) {
  return {.file = multiByteToWide(record.filename),
          .title = multiByteToWide(record.title),
          .genre = multiByteToWide(record.genre),
          .artist = multiByteToWide(record.artist),
          .album = multiByteToWide(record.album),
          .track = record.track,
          .year = record.year,
          .sizeBytes = extendedNumber(record, "FILESIZE", kBytesPerKilobyte),
          .lengthSeconds = record.length,
          .fileTime = extendedNumber(record, "FILETIME"),
          .rating = extendedNumber(record, "RATING"),
          .playCount = extendedNumber(record, "PLAYCOUNT"),
          .lastPlay = extendedNumber(record, "LASTPLAY"),
          .bitrate = extendedNumber(record, "BITRATE", kBitsPerKilobit)};
}

}  // namespace velmora
