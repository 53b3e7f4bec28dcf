/*
 * Saves an artist's part of the library cache and restores it. Artist::write() and Artist::read()
 * go through the same sequence of parts, and reading leaves out those that are newer than the
 * file's version. readValue() decodes the stored custom fields that are an artist's own.
 */
#include "core/streams/data_output.h"
#include "library/fields/checked_reading.h"
#include "library/records/artist.h"
#include "library/records/cache_version.h"

namespace velmora {
namespace {

void readServerReply(DataInput& in, ArtistLookup& lookup) {
  lookup.lookupTime = readNarrowedLong(in);
  // writeServerReply() stops at the same point, so reading on would take the next part of the
  // cache for an id.
  if (lookup.lookupTime <= 0) return;
  lookup.serverId = in.readInt();
  lookup.serverValue = in.readInt();
  if (!in.readBoolean()) return;
  lookup.serverProfile = std::make_unique<Profile>();
  for (double& value : lookup.serverProfile->values) value = in.readDouble();
  lookup.serverProfile->sampleCount = in.readInt();
}

void writeServerReply(DataOutput& out, const ArtistLookup& lookup) {
  out.writeLong(lookup.lookupTime);
  if (lookup.lookupTime <= 0) return;
  out.writeInt(lookup.serverId);
  out.writeInt(lookup.serverValue);
  out.writeBoolean(lookup.serverProfile != nullptr);
  if (!lookup.serverProfile) return;
  for (const double value : lookup.serverProfile->values) out.writeDouble(value);
  out.writeInt(lookup.serverProfile->sampleCount);
}

IdList readIdList(DataInput& in) {
  IdList ids(readCount(in, sizeof(std::int32_t), sizeof(std::int32_t)));
  for (std::int32_t& id : ids) id = in.readInt();
  return ids;
}

}  // namespace

void Artist::read(DataInput& in, int cacheVersion) {
  setName(in.readUTF());
  // The parts follow the layout, not the order of the versions that brought them: a version 13
  // file has the server's reply, but neither custom fields nor flags.
  if (cacheVersion >= since::kServerGenres) serverExtra = in.readInt();
  if (cacheVersion >= since::kArtistAndAlbumFields) readFields(in);
  if (cacheVersion >= since::kArtistFlags) flags_ = static_cast<std::uint32_t>(in.readInt());
  if (cacheVersion >= since::kArtistLookup) readServerReply(in, *this);
  // hasServerId() looks at flags_, so the flags must have been read by now.
  if (cacheVersion >= since::kArtistGuid && hasServerId()) in.read(serverGuid);
}

void Artist::write(DataOutput& out) const {
  constexpr auto kMemoryOnlyFlags = static_cast<std::uint32_t>(ArtistFlag::unannounced);
  out.writeUTF(name_);
  out.writeInt(serverExtra);
  writeFields(out);
  // Flags of 0x19 are stored as 0x18, which drops unannounced and keeps the two server flags.
  out.writeInt(static_cast<std::int32_t>(flags_ & ~kMemoryOnlyFlags));
  writeServerReply(out, *this);
  if (hasServerId()) out.write(serverGuid);
}

FieldValue Artist::readValue(DataInput& in, FieldId id, const SongReadContext* context) {
  if (id == ArtistField::serverIds.id) return readIdList(in);
  if (id == ArtistField::properties.id) return readPropertyMap(in);
  return CustomFieldHolder::readValue(in, id, context);
}

}  // namespace velmora
