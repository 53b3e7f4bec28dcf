#include "library/cache/retired_sections.h"

#include <bit>

#include "library/fields/checked_reading.h"

namespace velmora {
namespace {

constexpr int kNewestPlaylistVersion = 7;
constexpr std::size_t kSmallestPlaylist = 17;

void skipCountedTexts(DataInput& in) {
  for (int left = readCount(in, sizeof(std::uint16_t)); left > 0; --left) in.readUTF();
}

// A count, and that many groups of `width` ints. Returns the count.
int skipCountedInts(DataInput& in, int width) {
  const int count = readCount(in, width * sizeof(std::int32_t));
  for (int group = 0; group < count; ++group) {
    for (int i = 0; i < width; ++i) in.readInt();
  }
  return count;
}

// Each kind of seed record extends the one before it, at the front.
void skipPlaylistSeeds(DataInput& in) {
  const int kind = in.readByte();
  if (kind < 1 || kind > 3) throw Error("Unsupported BySongs");
  if (kind >= 3) skipCountedTexts(in);
  if (kind >= 2) in.readUTF();
  in.readUTF();
  in.readInt();
  const unsigned presentLists = in.readByte() & 0xFU;
  for (int left = std::popcount(presentLists); left > 0; --left) skipCountedInts(in, 1);
}

void skipPlaylist(DataInput& in) {
  const int version = in.readByte();
  if (version < 1 || version > kNewestPlaylistVersion) {
    throw Error("Unsupported version (UserPlaylist)");
  }
  if (version >= 7 && in.readBoolean()) skipPlaylistSeeds(in);
  if (version >= 6) in.readLong();
  if (version >= 5) in.readBoolean();
  if (version >= 4) in.readBoolean();
  if (version >= 3) {
    in.readBoolean();
    in.readBoolean();
  }
  for (int left = version >= 2 ? in.readByte() : 0; left > 0; --left) {
    in.readByte();
    in.readInt();
  }
  in.readUTF();
  in.readUTF();
  in.readLong();
  skipCountedTexts(in);
}

}  // namespace

void skipOldPlaylists(DataInput& in) {
  for (int left = readCount(in, kSmallestPlaylist); left > 0; --left) skipPlaylist(in);
}

void skipTail(DataInput& in, ReadStringTable& strings) {
  if (in.readByte() != 1) throw Error("unsupported version");
  // Entries without pairs do not count, and past the end of the file there are only those.
  for (int left = readCount(in, 4 * sizeof(std::int32_t));
       left > 0 && !in.ranShort() && !in.failed();) {
    readStringRef(in, strings);
    if (skipCountedInts(in, 2) > 0) --left;
  }
}

}  // namespace velmora
