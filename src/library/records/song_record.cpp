/*
 * Reads and writes the record of one song in the cache file. Song::read() follows the layout of
 * the file's version through its branches, while Song::write() produces only the newest one, so a
 * new value needs the same place in both. One value read too many or too few shifts all that
 * follows. Artists, albums and genres are stored as positions in lists and file names through a
 * string table, with the context giving access to both; custom fields pass through readValue(),
 * shouldWriteValue() and writeValue().
 */
#include <algorithm>
#include <array>

#include "core/prefetch.h"
#include "core/text/no_case.h"
#include "library/fields/checked_reading.h"
#include "library/library.h"
#include "library/records/cache_version.h"
#include "library/records/song_context.h"

namespace velmora {
namespace {

// Custom fields that only old caches hold.
constexpr FieldId kOldLyricsField = 7;
constexpr FieldId kRetiredField = 13;
constexpr FieldId kSuppressedEditsField = 207;

std::int16_t readSignedShort(DataInput& in) { return static_cast<std::int16_t>(in.readShort()); }

Genre* readGenreReference(DataInput& in, const SongReadContext& context) {
  const std::int16_t position = readSignedShort(in);
  return position < 0 ? nullptr : &context.library.getGenre(position);
}

Artist* readArtistReference(DataInput& in, const SongReadContext& context) {
  const std::int32_t position = in.readInt();
  return position < 0 ? nullptr : &context.library.getArtist(position);
}

// Newer files store the album's position, older ones a number that albumsByOldNumber maps to the
// album. An unknown old number gives a song without an album, not an error.
Album* readAlbumReference(DataInput& in, const SongReadContext& context) {
  const std::int32_t stored = in.readInt();
  if (stored < 0) return nullptr;
  if (context.version >= since::kAlbumPositions) return &context.library.getAlbum(stored);
  const auto found = context.albumsByOldNumber.find(stored);
  return found == context.albumsByOldNumber.end() ? nullptr : found->second;
}

// Each entry of the table is pooled once, however many songs name it.
PooledName& readPooledName(DataInput& in, const SongReadContext& context) {
  const std::optional<std::size_t> position = readStringPosition(in, context.strings);
  // No position takes slot 0 and entry 4 takes slot 5, so that a missing name has a slot of its
  // own.
  const std::size_t slot = position ? *position + 1 : 0;
  std::vector<PooledName>& pooled = context.pooledNames;
  if (slot >= pooled.size()) pooled.resize(slot + 1);
  PooledName& name = pooled[slot];
  if (name.text) return name;
  // The pool's entry and index; the slot in `pooled` may have come with a larger table.
  in.claimMemory(sizeof(TextPool::Entry) + 4 * sizeof(void*) + 3 * sizeof(PooledName));
  // The table's text is not read again once it is pooled, so the pool may take it.
  name.text = position ? &context.library.internString(std::move(context.strings[*position]))
                       : &context.library.internString(std::wstring_view{});
  return name;
}

// A folder holds about ten songs, whose records lie far apart in the file.
SongList::FolderHash folderHashOf(PooledName& folder) {
  if (!folder.folderHash) folder.folderHash = SongList::hashFolder(*folder.text);
  return *folder.folderHash;
}

// Its texts still enter the string table, where later records count on finding them.
void skipOldLyrics(DataInput& in, ReadStringTable& strings) {
  if (in.readByte() != 1) throw Error("unsupported version");
  for (int left = readCount(in, sizeof(std::int32_t)); left > 0; --left) readStringRef(in, strings);
  // The block closes with 23 shorts, read only to bring the stream to the next field.
  std::array<std::int16_t, 23> ignored;
  in.readShorts(ignored);
}

bool isMpeg4File(std::wstring_view fileName) {
  constexpr std::array kExtensions = {L".aac", L".m4a", L".m4p", L".mp4"};
  return std::ranges::any_of(kExtensions, [&](std::wstring_view extension) {
    return endsWithNoCase(fileName, extension);
  });
}

void forgetResults(Song& song) {
  song.clearFlag(SongFlag::processed | SongFlag::analysed | SongFlag::submitPending |
                 SongFlag::hasAnalysisTag);
  song.clearFingerprint();
  song.clearDigests();
}

void readStreamFacts(DataInput& in, int version, SongFacts& facts) {
  facts.year = readSignedShort(in);
  facts.track = version >= since::kWideTrack ? readSignedShort(in) : std::int16_t{in.readByte()};
  if (version >= since::kSongFields) {
    facts.seconds = in.readShort();
    facts.bitrate = readSignedShort(in);
  } else {
    facts.seconds = static_cast<std::uint16_t>(in.readInt());
  }
  facts.size = readNarrowedLong(in);
  facts.lastModified = readNarrowedLong(in);
}

// Before kSongFields the flags took two bytes. Before kVbrFlag the vbr bit is masked out, and
// Song::read() may set it again from the sign of the bitrate.
std::uint32_t readFlagBits(DataInput& in, int version) {
  const std::int32_t stored = version >= since::kSongFields ? in.readInt() : readSignedShort(in);
  const auto bits = static_cast<std::uint32_t>(stored);
  return version >= since::kVbrFlag ? bits : bits & ~bitsOf(SongFlag::vbr);
}

}  // namespace

void Song::read(DataInput& in, const SongReadContext& context) {
  const int version = context.version;
  if (version >= since::kRecordingIds) in.read(recordingId);
  if (version >= since::kSongFields) {
    const std::int32_t storedValue = in.readInt();
    // The number is read in both cases to keep the stream in step, but kept only from
    // kRecordingIds on.
    serverValue = version >= since::kRecordingIds ? storedValue : 0;
    readFields(in, &context);
  }
  if (version >= since::kDateAdded) dateAdded = readNarrowedLong(in);
  setTitle(in.readUTF());
  if (version < since::kSongFields) in.readBoolean();

  setGenre(readGenreReference(in, context));
  artist_ = readArtistReference(in, context);
  // Only the text pointer is kept, since reading the folder's name next may grow the table and
  // move this slot.
  fileName_ = readPooledName(in, context).text;
  PooledName& folder = readPooledName(in, context);
  folder_ = folder.text;
  context.folderHash = folderHashOf(folder);
  // Kept aside until the end, so an exception in the steps between leaves album_ as it was.
  Album* const storedAlbum = readAlbumReference(in, context);

  readStreamFacts(in, version, *this);
  // Replaces all flags at once, so the changes to single flags below have to come later.
  flags_ = readFlagBits(in, version);
  // A negative bitrate marks a variable one: -192 becomes 192 with vbr set.
  if (bitrate < 0) {
    bitrate = static_cast<std::int16_t>(-bitrate);
    setFlag(SongFlag::vbr);
  }
  // The flag just read is the only sign that a fingerprint follows in the stream.
  if (has(SongFlag::hasFingerprint)) {
    fingerprint_ = std::make_unique<Fingerprint>();
    fingerprint_->read(in);
    printKeys_ = fingerprint_->keys;
  }
  in.readShorts(analysis);

  // Has to wait until the flags and the fingerprint are read, as it discards results from both;
  // their bytes must be consumed either way.
  if (version < since::kRecordingIds && isMpeg4File(fileName())) forgetResults(*this);
  album_ = storedAlbum;
}

// Starts fetching memory that write() will touch, so it pays when called a little ahead of it. A
// null artist or album does no harm, as RecordPositions::prepare() only hashes the address.
void Song::prepareWriting(const SongWriteContext& context) const {
  context.positions.prepare(artist_);
  context.positions.prepare(album_);
  context.strings.prepare(fileName());
  context.strings.prepare(folder());
  __builtin_prefetch(title_.data());
  prefetchFields();
  if (fingerprint_) prefetch(fingerprint_.get());
}

void Song::write(DataOutput& out, const SongWriteContext& context) const {
  out.write(recordingId);
  out.writeInt(serverValue);
  writeFields(out, &context);
  out.writeLong(dateAdded);
  out.writeUTF(title_);

  // A genre beyond the reach of a short reads back as none, rather than as another one.
  out.writeShort(genre_ && genre_->index() <= INT16_MAX ? genre_->index() : -1);
  // A null artist has no number, so this writes -1, which reads back as null.
  out.writeInt(context.positionOf(artist_));
  writeStringRef(out, fileName(), context.strings);
  writeStringRef(out, folder(), context.strings);
  out.writeInt(context.positionOf(album_));

  out.writeShort(year);
  out.writeShort(track);
  out.writeShort(seconds);
  out.writeShort(bitrate);
  out.writeLong(size);
  out.writeLong(lastModified);

  // The reader goes by the flag alone, so a flag and a fingerprint that disagree would misalign
  // the rest of the file. The exception comes when part of the record is already written.
  if (has(SongFlag::hasFingerprint) != (fingerprint_ != nullptr)) throw Error("Print mismatch");
  out.writeInt(static_cast<std::int32_t>(flags_ & ~bitsOf(kMemoryOnlySongFlags)));
  if (fingerprint_) fingerprint_->writeBody(out);
  out.writeShorts(analysis);
}

// The id alone tells what to take from the stream and which type to return, which has to agree
// with the field's FieldKey. Contributors, old lyrics and unknown ids use the context, so it must
// not be null for them.
FieldValue Song::readValue(DataInput& in, FieldId id, const SongReadContext* context) {
  switch (id) {
    case SongField::composer.id:
    case SongField::lyricist.id:
    case SongField::orchestra.id:
    case SongField::conductor.id: return readArtistReference(in, *context);
    case SongField::rating.id:
    case SongField::carriedNumber.id:
    case SongField::lastPlayed.id:
    case SongField::playCount.id: return in.readInt();
    case SongField::publisher.id:
    case SongField::partOfSet.id: return in.readUTF();
    case SongField::properties.id: return readPropertyMap(in);
    case SongField::fileDigest.id:
    case SongField::audioDigest.id: {
      Sha1Digest digest;
      in.read(digest);
      return digest;
    }
    case SongField::trackGain.id:
    case SongField::trackPeak.id:
    case SongField::albumGain.id:
    case SongField::albumPeak.id: return in.readDouble();
    case kOldLyricsField: skipOldLyrics(in, context->strings); return 0;
    case kSuppressedEditsField: throw Error("suppressed edits not supported");
    default:
      // Older caches wrote the id of any other field, but no value.
      if (context->version < since::kRecordingIds) return 0;
      return CustomFieldHolder::readValue(in, id, context);
  }
}

bool Song::shouldWriteValue(FieldId id, const FieldValue& value) const {
  if (id == kOldLyricsField || id == SongField::owner.id || id == kRetiredField) return false;
  return CustomFieldHolder::shouldWriteValue(id, value);
}

void Song::writeValue(DataOutput& out, const FieldValue& value,
                      const SongWriteContext* context) const {
  // An address would mean nothing in the file, so a contributor is stored as its position, with -1
  // for null.
  if (const auto* reference = std::get_if<Artist*>(&value)) {
    out.writeInt(context->positionOf(*reference));
  } else {
    CustomFieldHolder::writeValue(out, value, context);
  }
}

}  // namespace velmora
