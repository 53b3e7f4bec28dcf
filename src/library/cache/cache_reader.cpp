/*
 * Loads a library section by section, in the fixed order of the cache file, with version tests
 * choosing which values are present. Genres, artists and albums are read before the songs, which
 * refer to them. The songs are then linked to their albums in one pass, and repair() puts the
 * finished library in order. Most loops merely stop when the input fails; readSections() turns
 * that into an error once the sections are through.
 */
#include "library/cache/cache_reader.h"

#include "library/cache/album_linker.h"
#include "library/cache/retired_sections.h"
#include "library/fields/checked_reading.h"
#include "library/fields/storable_text.h"
#include "library/now.h"
#include "library/records/cache_version.h"
#include "library/records/song_context.h"

namespace velmora {
namespace {

// The fewest bytes that a record takes in any version, and the most memory that loading one
// takes: the record, its places in the lists and indexes that the load builds, and the allocator's
// bookkeeping, as a counting allocator found them on a 64-bit system. Texts and fields claim
// their own.
struct RecordSize {
  std::size_t inFile;
  std::size_t inMemory;
};
constexpr RecordSize kFolder = {2, 128};
constexpr RecordSize kFilter = {6, 176};
constexpr RecordSize kGenre = {2, 96};
constexpr RecordSize kArtist = {2, 288};
constexpr RecordSize kAlbum = {6, 256};
constexpr RecordSize kSong = {116, 544};

std::int32_t readCount(DataInput& in, RecordSize size) {
  return velmora::readCount(in, size.inFile, size.inMemory);
}

}  // namespace

void CacheReader::readSections() {
  // loadFromStream() lets through one version beyond kCacheVersion, so this is where that one is
  // refused, before any section is read.
  if (version_ > kCacheVersion) throw Error("Unsupported!");
  // The library's getters by position, such as getArtist(), throw unless this is set.
  library_.loading_ = true;
  readHeader();
  if (version_ >= since::kFolders) readFolders();
  if (version_ >= since::kSongFilters) {
    skipOldPlaylists(in_);
    readFilters();
  }
  readMatchingRules();
  readGenres();
  readArtists(library_.artists_);
  readAlbums();
  readSongs();
  if (version_ >= since::kTail && in_.readBoolean()) skipTail(in_, strings_);
  // The loops above end early on bad input without a word, so a partly filled library has to be
  // caught here, before it is repaired.
  if (in_.failed() || in_.ranShort()) throw Error(kCorruptCache);
  // Cleared before repair(), which sorts and removes records: from then on a position from the
  // file no longer names the right one.
  library_.loading_ = false;

  // For these versions readSongs() has set dateAdded to the time of this load, which the file does
  // not hold.
  if (version_ < since::kDateAdded) library_.markDirty();
  if (version_ < since::kRecordingIds) library_.setNeedsWork(true);
  repair();
}

// The values have no tags or lengths, so one wrong version test would shift all that is read after
// it.
void CacheReader::readHeader() {
  if (version_ >= since::kFeedCount && in_.readInt() != 0) throw Error("Unsupported feeds");
  if (version_ >= since::kServerGenres) {
    readArtists(library_.extraArtists_);
    library_.genreVersion_ = in_.readInt();
  }
  if (version_ >= since::kLibraryFields) library_.readFields(in_);
  if (version_ >= since::kUpdateTime) library_.updateTime_ = readNarrowedLong(in_);
  if (version_ >= since::kAlbumsByFolder) library_.albumsByFolder_ = in_.readBoolean();
  if (version_ >= since::kThunkMarker && in_.readBoolean()) throw Error("Unsupported: thunks");
  if (version_ >= since::kSessionNumber) library_.sessionNumber_ = readNarrowedLong(in_);
}

void CacheReader::readFolders() {
  LibraryFolder& defaults = library_.folderDefaults_;
  // The defaults have the second flag first, while each folder below has the first flag first.
  // CacheWriter::writeFolders() writes them the same way.
  if (version_ >= since::kSecondFolderFlag) defaults.secondFlag = in_.readBoolean();
  defaults.firstFlag = in_.readBoolean();

  for (int left = readCount(in_, kFolder); left > 0 && !in_.failed(); --left) {
    // Starts as a copy of the defaults, which stay in force for versions without flags per folder.
    LibraryFolder& folder = library_.folders_.emplace_back(defaults);
    folder.path = storableText(in_.readUTF());
    if (version_ >= since::kFlagsPerFolder) {
      folder.firstFlag = in_.readBoolean();
      folder.secondFlag = in_.readBoolean();
    }
  }
}

void CacheReader::readFilters() {
  for (int left = readCount(in_, kFilter); left > 0 && !in_.failed(); --left) {
    library_.filters_.append(std::make_unique<SongFilter>(FilterKind::stored)).read(in_);
  }
}

// Around the one that is left lie values that only a few versions wrote.
void CacheReader::readMatchingRules() {
  // Values whose result is dropped are read only to get past them. Apart from exactArtistNames_,
  // version 5 has a boolean and two longs here, and version 6 has a boolean, a long, a boolean and
  // a long.
  if (isBetween(11, 18)) in_.readInt();
  if (version_ >= since::kExactArtistNames) library_.exactArtistNames_ = in_.readInt();
  if (isBetween(6, 7)) {
    in_.readBoolean();
    in_.readLong();
  }
  if (isBetween(4, 7)) library_.setNeedsWork(in_.readBoolean());
  if (isBetween(3, 7)) in_.readLong();
  if (isBetween(2, 5)) in_.readLong();
}

void CacheReader::readGenres() {
  const int count = readCount(in_, kGenre);
  for (int index = 0; index < count && !in_.failed(); ++index) {
    library_.genres_.append(std::make_unique<Genre>(index)).read(in_, version_);
  }
}

void CacheReader::readArtists(RecordList<Artist>& artists) {
  for (int left = readCount(in_, kArtist); left > 0 && !in_.ranShort() && !in_.failed(); --left) {
    Artist& artist = artists.append(std::make_unique<Artist>());
    artist.read(in_, version_);
    if (library_.markOwner_) artist.setField(ArtistField::owner, &library_);
  }
}

void CacheReader::readAlbums() {
  for (int left = readCount(in_, kAlbum); left > 0 && !in_.failed(); --left) {
    Album& album = library_.albums_.append(Library::newAlbum());
    // Kept for readSongs(), which passes the map on in its context. If two albums had the same old
    // number, the later one would replace the earlier.
    if (const auto oldNumber = album.read(in_, version_)) albumsByOldNumber_[*oldNumber] = &album;
  }
}

void CacheReader::readSongs() {
  std::vector<PooledName> pooledNames;
  SongList::FolderHash folderHash{};
  const SongReadContext context{library_,    version_,   strings_,
                                pooledNames, folderHash, albumsByOldNumber_};
  const std::int32_t loadTime = now();
  // Made ahead of their texts and prints, the songs lie side by side: every mix walks them all.
  std::vector<std::unique_ptr<Song>> unread(readCount(in_, kSong));
  for (auto& song : unread) song = std::make_unique<Song>();
  library_.songs_.reserve(unread.size());
  library_.names_.reserve(unread.size() + library_.albums().size());

  std::vector<Song*> songs;
  AlbumLinker albums(unread.size());
  for (auto& song : unread) {
    song->read(in_, context);
    // Checked for each song, so that one read only in part enters neither an album nor the
    // library.
    if (in_.ranShort() || in_.failed()) throw Error(kCorruptCache);
    if (version_ < since::kDateAdded) song->dateAdded = loadTime;
    if (library_.markOwner_) song->setField(SongField::owner, &library_);
    // Has to come before adopt(), which takes the song out of its pointer. The linker keeps only
    // the address.
    albums.add(*song);
    songs.push_back(&library_.songs_.adopt(std::move(song), folderHash));
  }
  // Must follow the last add(). Until then no artist lists these albums, and repair() removes
  // artists without albums.
  albums.link();
  library_.appendSongs(songs);
}

}  // namespace velmora
