/*
 * Writes a mix as a versioned record, and reads it back in two stages. read() keeps the songs as
 * positions in unresolved_, and resolve() turns them into songs once the library can look them up.
 * write() uses the newest version, while read() also takes the older ones, so a field that came
 * later is read only from the version that brought it. Both must go through the fields in the same
 * order.
 */
#include "core/error.h"
#include "core/streams/data_input.h"
#include "core/streams/data_output.h"
#include "mix/sources/by_songs.h"

namespace velmora {
namespace {

constexpr int kFirstVersion = 1;
constexpr int kVersionWithName = 2;
constexpr int kVersionWithGenres = 3;

constexpr char kDamagedRecord[] = "Damaged BySongs record";

// The first list is always there, and has no flag.
constexpr int flagOfList(std::size_t list) { return 1 << (list - 1); }

int readCheckedCount(DataInput& in, std::size_t leastEntrySize) {
  // Checked before the caller sizes a container by it, so that a damaged count is refused first.
  const std::int32_t count = in.readInt();
  if (!in.canHold(count, leastEntrySize)) throw Error(kDamagedRecord);
  return count;
}

std::vector<std::int32_t> readPositions(DataInput& in) {
  std::vector<std::int32_t> positions(readCheckedCount(in, sizeof(std::int32_t)));
  for (std::int32_t& position : positions) position = in.readInt();
  // Negative positions refer to no song; resolve() passes whatever is left here to getSong().
  std::erase_if(positions, [](std::int32_t position) { return position < 0; });
  return positions;
}

void writePositions(DataOutput& out, const Songs& songs, const Library& library) {
  out.writeInt(static_cast<std::int32_t>(songs.size()));
  for (const Song* song : songs) out.writeInt(library.indexOfSong(song));
}

}  // namespace

void BySongs::write(DataOutput& out, const Library& library) const {
  out.writeByte(kVersionWithGenres);
  out.writeInt(static_cast<std::int32_t>(genreNames_.size()));
  for (const std::wstring& genre : genreNames_) out.writeUTF(genre);
  out.writeUTF(name_);
  out.writeUTF(title_);
  writePositions(out, songs_, library);
  out.writeInt(styleWeight_);

  // The order of listsOf() fixes the flag bits, so changing it would give existing records another
  // meaning.
  const auto lists = listsOf(*this);
  int flags = 0;
  // Starts at 1 because the songs are already written. If only the seeds (list 1) and the "less
  // like" songs (list 3) are there, the flags are 1 + 4 = 5.
  for (std::size_t list = 1; list < kListCount; ++list) {
    if (!lists[list]->empty()) flags |= flagOfList(list);
  }
  out.writeByte(flags);
  for (std::size_t list = 1; list < kListCount; ++list) {
    if (flags & flagOfList(list)) writePositions(out, *lists[list], library);
  }
}

void BySongs::read(DataInput& in) {
  const int version = in.readByte();
  // Tested before the reset below, so an unsupported version leaves the mix as it was.
  if (version < kFirstVersion || version > kVersionWithGenres) {
    throw Error("Unsupported BySongs version");
  }

  *this = BySongs();
  if (version >= kVersionWithGenres) {
    genreNames_.resize(readCheckedCount(in, sizeof(std::uint16_t)));
    for (std::wstring& genre : genreNames_) genre = in.readUTF();
  }
  // A record of version 1 has no name, and leaves it empty from the reset.
  if (version >= kVersionWithName) name_ = in.readUTF();
  title_ = in.readUTF();
  unresolved_[0] = readPositions(in);
  styleWeight_ = in.readInt();

  const int flags = in.readByte();
  for (std::size_t list = 1; list < kListCount; ++list) {
    if (flags & flagOfList(list)) unresolved_[list] = readPositions(in);
  }
  // One check at the end covers the single values read above; the counts were checked as they
  // came.
  if (in.ranShort()) throw Error(kDamagedRecord);
}

std::unique_ptr<BySongs> BySongs::readNew(DataInput& in) {
  auto mix = std::make_unique<BySongs>();
  mix->read(in);
  return mix;
}

void BySongs::resolve(const Library& library) {
  const auto lists = listsOf(*this);
  for (std::size_t list = 0; list < kListCount; ++list) {
    // The exchange empties the positions as it hands them over, so a second call adds no song
    // twice. If getSong() throws, the songs already added stay.
    for (const std::int32_t position : std::exchange(unresolved_[list], {})) {
      lists[list]->push_back(&library.getSong(position));
    }
  }
}

}  // namespace velmora
