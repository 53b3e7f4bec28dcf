#pragma once

#include <cstdint>

namespace velmora {

// The state of a song. The values are stored in the cache file.
enum class SongFlag : std::uint32_t {
  processed = 0x1,  // The lookup server knows the song.
  analysed = 0x2,
  unanalyzable = 0x4,
  hasFingerprint = 0x8,  // Follows Song::setFingerprint(); setFlag() leaves it alone.
  submitPending = 0x10,  // Values computed here are still to go to the server.
  failedForResources = 0x20,
  needsLookup = 0x40,  // New, or retagged, and not yet looked up by name.
  excluded = 0x80,     // A song of a feed that the user's library lacks.
  ignoredDuplicate = 0x100,
  hasLyrics = 0x200,
  hasAnalysisTag = 0x400,
  vbr = 0x800,
  fingerprintedThisRun = 0x1000,
  filteredOut = 0x2000,  // Does not pass the library's view filter.
  seenInHost = 0x4000,   // Met during the present synchronisation.
  tagWriteRunning = 0x8000,
  hasImage = 0x10000,
  drmProtected = 0x20000,
  duplicate = 0x80000,
  tagWritePending = 0x200000,
  disabled = 0x400000,
  noTitleTag = 0x1000000,
  noArtistTag = 0x2000000,
  noGenreTag = 0x4000000,
  hasRecordingId = 0x8000000,
  identifiedByDigest = 0x10000000,  // The server knew the song, so its digests were dropped.
  keepTags = 0x20000000,            // The file must never be written.
};

constexpr std::uint32_t bitsOf(SongFlag flags) { return static_cast<std::uint32_t>(flags); }

constexpr SongFlag operator|(SongFlag a, SongFlag b) {
  return static_cast<SongFlag>(bitsOf(a) | bitsOf(b));
}

inline constexpr SongFlag kMemoryOnlySongFlags = SongFlag::fingerprintedThisRun |
                                                 SongFlag::filteredOut | SongFlag::seenInHost |
                                                 SongFlag::tagWriteRunning;

}  // namespace velmora
