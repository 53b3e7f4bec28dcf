/*
 * Writes a library in the current cache format, section by section, in the order in which
 * CacheReader reads it. There are no version tests here: each value that the reader expects of the
 * newest version has to be written, even where it is only a zero or a false for something no
 * longer kept. Songs come after the artists and albums, which they name by position.
 */
#include "library/cache/cache_writer.h"

#include "core/prefetch.h"
#include "core/session_id.h"
#include "library/records/song_context.h"

namespace velmora {

template <class Record, class... Context>
void CacheWriter::writeRecords(const std::vector<Record*>& records, const Context&... context) {
  // The count goes first, since the reader learns from it alone where the list ends.
  out_.writeInt(static_cast<std::int32_t>(records.size()));
  for (const Record* record : records) record->write(out_, context...);
}

void CacheWriter::writeSections() {
  writeHeader();
  writeFolders();
  out_.writeInt(0);  // Old playlists.
  writeRecords(library_.filters());
  out_.writeInt(library_.exactArtistNames_);
  writeRecords(library_.genres());
  writeRecords(library_.artists());
  writeRecords(library_.albums());
  writeSongs();
  out_.writeBoolean(false);  // No tail.
}

void CacheWriter::writeHeader() {
  // The reader refuses a file with any other number here, as it does one whose thunk marker is
  // true.
  out_.writeInt(0);  // Feeds.
  writeRecords(library_.extraArtists_.all());
  out_.writeInt(library_.genreVersion());
  library_.writeFields(out_);
  out_.writeLong(library_.updateTime());
  out_.writeBoolean(library_.albumsByFolder());
  out_.writeBoolean(false);  // No thunks.
  // The global sessionId, not the sessionNumber_ that the library got from its own file.
  out_.writeLong(sessionId);
}

void CacheWriter::writeFolders() {
  out_.writeBoolean(library_.folderDefaults_.secondFlag);
  out_.writeBoolean(library_.folderDefaults_.firstFlag);
  out_.writeInt(static_cast<std::int32_t>(library_.folders().size()));
  for (const LibraryFolder& folder : library_.folders()) {
    out_.writeUTF(folder.path);
    out_.writeBoolean(folder.firstFlag);
    out_.writeBoolean(folder.secondFlag);
  }
}

void CacheWriter::writeSongs() {
  RecordPositions positions;
  // Must number the same lists in the same order as writeSections() has just written them, because
  // a load finds a record by its index.
  positions.number(library_.artists());
  positions.number(library_.albums());

  WriteStringTable strings;
  strings.reserve(library_.songs().size() + library_.albums().size());
  const SongWriteContext context{positions, strings};
  const std::vector<Song*>& songs = library_.songs();
  out_.writeInt(static_cast<std::int32_t>(songs.size()));
  // A large library is far beyond the processor's caches. Each song is fetched, and then what it
  // points to, while the songs before it are written.
  constexpr std::size_t kPreparedAhead = 8;
  // While song 0 is written, song 16 is fetched, song 12 has its names fetched and song 8 is
  // prepared. So each step finds in the cache what the step four songs earlier asked for.
  constexpr std::size_t kNamesAhead = 12;
  constexpr std::size_t kFetchedAhead = 16;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    if (i + kFetchedAhead < songs.size()) prefetch(songs[i + kFetchedAhead]);
    if (i + kNamesAhead < songs.size()) songs[i + kNamesAhead]->prefetchNames();
    // Songs 0 to 7 never get this call, so write() must also work without it.
    if (i + kPreparedAhead < songs.size()) songs[i + kPreparedAhead]->prepareWriting(context);
    songs[i]->write(out_, context);
  }
}

}  // namespace velmora
