/*
 * Saves and restores a genre's name and lookup numbers; the index and the song count are not part
 * of the record.
 */
#include "library/records/genre.h"

#include "library/fields/checked_reading.h"
#include "library/fields/storable_text.h"
#include "library/records/cache_version.h"

namespace velmora {

Genre::Genre(std::int32_t index, std::wstring name)
    : name_(storableText(std::move(name))), index_(index) {}

void Genre::read(DataInput& in, int cacheVersion) {
  // Older records start directly with the name, so the lookup numbers keep their earlier values.
  if (cacheVersion >= since::kGenreLookup) {
    lookupTime = readNarrowedLong(in);
    serverValue1 = in.readInt();
    serverValue2 = in.readInt();
  }
  name_ = storableText(in.readUTF());
}

void Genre::write(DataOutput& out) const {
  out.writeLong(lookupTime);
  out.writeInt(serverValue1);
  out.writeInt(serverValue2);
  out.writeUTF(name_);
}

}  // namespace velmora
