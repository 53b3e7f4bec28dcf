/*
 * Translates between the front end's paths or records and the library's songs. The file path links
 * both directions: songsToRecords writes a song's location into filename, and the record form of
 * findSongs decodes filename and looks the song up by it.
 */
#include "plugin/engine/song_records.h"

#include "core/text/encoding.h"
#include "library/library.h"

namespace velmora {

std::vector<Song*> findSongs(const Library& library, std::span<const std::wstring> paths) {
  std::vector<Song*> songs;
  for (const std::wstring& path : paths) {
    // A path given twice yields its song twice, since nothing here removes duplicates.
    if (Song* song = library.findSongByPath(path)) songs.push_back(song);
  }
  return songs;
}

// Title, artist and the other fields play no part in the lookup.
std::vector<Song*> findSongs(const Library& library, std::span<const ItemRecord> records) {
  std::vector<std::wstring> paths;
  for (const ItemRecord& record : records) paths.push_back(multiByteToWide(record.filename));
  return findSongs(library, paths);
}

ItemRecords songsToRecords(std::span<Song* const> songs) {
  const auto recordText = [](std::wstring_view text) {
    return newRecordText(wideToMultiByte(text));
  };
  ItemRecords records;
  for (const Song* song : songs) {
    ItemRecord& record = records.append();
    record.filename = recordText(song->getLocation());
    record.title = recordText(song->title());
    record.artist = recordText(song->artist()->name());
    record.album = recordText(song->album()->name());
    record.year = song->year;
    record.track = song->track;
    record.length = song->seconds;
  }
  return records;
}

}  // namespace velmora
