#include "processing/protocol/song_record.h"

#include <cstdio>

#include "core/streams/data_input.h"
#include "core/streams/data_output.h"
#include "core/streams/serialization.h"
#include "library/library.h"
#include "processing/protocol/message.h"

namespace velmora {
namespace {

constexpr int kSongRecordVersion = 4;

// Visits the optional fields in their order on the wire, each with its bit of the record's mask.
template <typename Identity, typename Visit>
void forEachOptionalField(Identity& identity, Visit visit) {
  visit(0x01, identity.composer);
  visit(0x02, identity.conductor);
  visit(0x04, identity.lyricist);
  visit(0x08, identity.orchestra);
  visit(0x10, identity.fileDigest);
  visit(0x20, identity.audioDigest);
  visit(0x40, identity.extension);
  visit(0x80, identity.recordingId);
}

template <std::size_t size>
using OptionalBlock = std::optional<std::array<std::uint8_t, size>>;

bool isPresent(const std::wstring& text) { return !text.empty(); }
void writeField(DataOutput& out, const std::wstring& text) { out.writeUTF(text); }
void readField(DataInput& in, std::wstring& text) { text = in.readUTF(); }

template <std::size_t size>
bool isPresent(const OptionalBlock<size>& block) {
  return block.has_value();
}
template <std::size_t size>
void writeField(DataOutput& out, const OptionalBlock<size>& block) {
  out.write(*block);
}
template <std::size_t size>
void readField(DataInput& in, OptionalBlock<size>& block) {
  in.read(block.emplace());
}

int readSignedShort(DataInput& in) { return static_cast<std::int16_t>(in.readShort()); }

template <typename Record>
std::wstring nameOrEmpty(const Record* record) {
  return record ? record->name() : std::wstring();
}

SongIdentity identityOf(const Song& song) {
  SongIdentity identity{
      .title = song.title(),
      .artist = nameOrEmpty(song.artist()),
      .album = nameOrEmpty(song.album()),
      .genre = nameOrEmpty(song.genre()),
      .composer = nameOrEmpty(song.getArtist(ArtistRole::composer)),
      .conductor = nameOrEmpty(song.getArtist(ArtistRole::conductor)),
      .lyricist = nameOrEmpty(song.getArtist(ArtistRole::lyricist)),
      .orchestra = nameOrEmpty(song.getArtist(ArtistRole::orchestra)),
      .track = song.track,
      .year = song.year,
      .seconds = static_cast<std::int16_t>(song.seconds),
  };
  if (const auto dot = song.fileName().rfind(L'.'); dot != std::wstring::npos) {
    identity.extension = song.fileName().substr(dot + 1);
  }
  if (const auto* digest = song.getField(SongField::fileDigest)) identity.fileDigest = *digest;
  if (const auto* digest = song.getField(SongField::audioDigest)) identity.audioDigest = *digest;
  if (song.has(SongFlag::hasRecordingId)) identity.recordingId = song.recordingId;
  return identity;
}

void writeSongRecord(DataOutput& out, const SongIdentity& identity, const Fingerprint* print,
                     const AnalysisValues* values) {
  out.writeByte(kSongRecordVersion);
  out.writeShort(identity.year);
  int mask = 0;
  forEachOptionalField(identity, [&](int bit, const auto& field) {
    if (isPresent(field)) mask |= bit;
  });
  out.writeByte(mask);
  forEachOptionalField(identity, [&](int bit, const auto& field) {
    if (mask & bit) writeField(out, field);
  });
  out.writeShort(identity.track);
  for (const auto* text : {&identity.title, &identity.artist, &identity.album, &identity.genre}) {
    out.writeUTF(*text);
  }
  out.writeInt(identity.seconds);
  out.writeBoolean(print != nullptr);
  if (print) print->write(out);
  out.writeBoolean(values != nullptr);
  if (values) out.writeShorts(*values);
}

void skipPrintAndValues(DataInput& in) {
  if (in.readBoolean()) Fingerprint().read(in);
  AnalysisValues values;
  if (in.readBoolean()) in.readShorts(values);
}

}  // namespace

void writeLookupSong(DataOutput& out, const Song& song, SongDetail detail) {
  const bool withPrint = detail != SongDetail::identityOnly;
  const bool withValues = detail == SongDetail::withPrintAndValues && song.has(SongFlag::processed);
  writeSongRecord(out, identityOf(song), withPrint ? song.fingerprint() : nullptr,
                  withValues ? &song.analysis : nullptr);
}

void writeSongIdentityRecord(DataOutput& out, const SongIdentity& identity) {
  writeSongRecord(out, identity, nullptr, nullptr);
}

SongIdentity readSongIdentityRecord(DataInput& in) {
  const int version = readVersionUpTo(in, kSongRecordVersion);
  SongIdentity identity;
  if (version >= 3) {
    identity.year = readSignedShort(in);
    const int mask = in.readByte();
    forEachOptionalField(identity, [&](int bit, auto& field) {
      if (mask & bit) readField(in, field);
    });
    identity.extension.clear();
  }
  if (version >= 2) identity.track = readSignedShort(in);
  for (auto* text : {&identity.title, &identity.artist, &identity.album, &identity.genre}) {
    *text = in.readUTF();
  }
  identity.seconds = in.readInt();
  skipPrintAndValues(in);
  return identity;
}

LookupTextRecord readLookupTextRecord(DataInput& in) {
  readVersionUpTo(in, 1);
  return {readNonEmptyString(in), readSignedShort(in), readSignedShort(in)};
}

void printDigest(const Sha1Digest& digest) {
  for (const std::uint8_t byte : digest) std::printf("%02x", byte);
  std::printf("\n");
}

}  // namespace velmora
