/*
 * Brings the library in line with the player's database by mark and sweep. First every song loses
 * its seenInHost flag, then each merged record sets it again on its song, and at last the songs
 * still without it are removed. Sweeping before all records are merged would remove songs that the
 * player still has.
 */
#include "plugin/engine/host_sync.h"

#include <string>
#include <vector>

#include "library/library.h"
#include "plugin/engine/host_song_info.h"

namespace velmora {
namespace {

// Lets a count or time only grow: with 12 stored, a 9 from the player changes nothing and a 15 is
// taken. Zero, meaning unknown, is ignored.
void raiseField(Song& song, FieldKey<std::int32_t> field, std::int32_t value) {
  if (value > 0 && value > song.getField(field)) song.setField(field, value);
}

void mergeListeningHistory(Song& song, const HostSong& record) {
  raiseField(song, SongField::playCount, record.playCount);
  raiseField(song, SongField::lastPlayed, record.lastPlay);
  // Unlike the counts, a rating may also go down; just an unknown one leaves the old value.
  if (record.rating > 0) song.setField(SongField::rating, record.rating);
}

// Collects locations and not pointers, because the guard ends with this function and a song may be
// gone before its turn comes.
std::vector<std::wstring> unseenLocations(const Library& library) {
  const auto scope = library.reading();
  std::vector<std::wstring> locations;
  for (const Song* song : library.songs()) {
    if (!song->has(SongFlag::seenInHost)) locations.push_back(song->getLocation());
  }
  return locations;
}

}  // namespace

void markAllSongsUnseen(Library& library) {
  const auto scope = library.writing();
  for (Song* song : library.songs()) song->clearFlag(SongFlag::seenInHost);
}

bool mergeHostSong(Library& library, const HostSong& record) {
  const HostSongInfo info(record);
  // One writing guard spans lookup, update and flag, so no other holder of the guard sees the song
  // half merged.
  const auto scope = library.writing();
  Song* song = library.findSongByPath(record.file);
  bool added = false;
  if (song) {
    library.readSongTags({}, *song, &info);
  } else {
    std::vector<Song*> met;
    added = library.addPath(record.file, {.metSongs = &met, .hostRecord = &info});
    // Unless the path led to exactly one song, there is none to mark or to give the history to.
    if (met.size() != 1) return false;
    song = met.front();
  }
  song->setFlag(SongFlag::seenInHost);
  mergeListeningHistory(*song, record);
  return added;
}

void removeUnseenSongs(Library& library) {
  // From the last, so that the library's list has the least to close up.
  for (auto locations = unseenLocations(library); !locations.empty(); locations.pop_back()) {
    const auto scope = library.writing();
    Song* song = library.findSongByPath(locations.back());
    // The guard was released since the list was made, so the song is looked up afresh and its flag
    // tested again.
    if (song && !song->has(SongFlag::seenInHost)) library.removeSong(*song);
  }
}

}  // namespace velmora
