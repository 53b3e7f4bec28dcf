#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "library/records/recording_id.h"
#include "library/tags/hash/file_digests.h"

namespace velmora {

class DataInput;
class DataOutput;
class Song;

// A song as the lookup protocol describes it. An empty text is an absent one.
struct SongIdentity {
  std::wstring title, artist, album, genre;
  std::wstring composer, conductor, lyricist, orchestra;
  std::wstring extension;
  int track = 0;
  int year = 0;
  std::int32_t seconds = 0;
  std::optional<Sha1Digest> fileDigest, audioDigest;
  std::optional<RecordingId> recordingId;

  bool operator==(const SongIdentity&) const = default;
};

// How much a song record tells beyond the identity. Values go out only once they are confirmed.
enum class SongDetail { identityOnly, withPrint, withPrintAndValues };

void writeLookupSong(DataOutput& out, const Song& song, SongDetail detail);
void writeSongIdentityRecord(DataOutput& out, const SongIdentity& identity);

// Drops the extension, the print and the values. Throws Error for an unknown version.
SongIdentity readSongIdentityRecord(DataInput& in);

struct LookupTextRecord {
  std::optional<std::wstring> text;
  int a = 0;
  int b = 0;
};

// Throws Error for an unknown version.
LookupTextRecord readLookupTextRecord(DataInput& in);

// As a line of hexadecimal digits on standard output.
void printDigest(const Sha1Digest& digest);

}  // namespace velmora
