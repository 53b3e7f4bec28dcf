/*
 * Looks up songs, artists, genres and filters, giving null where nothing matches. Songs are found
 * by location through the song list's hash, and artists by binary search; recording ids, genres
 * and filters are scanned from the front, so the first match wins. Sorting, inserting and finding
 * artists share compareArtistNames and must agree on it.
 */
#include <algorithm>

#include "core/text/no_case.h"
#include "library/collection/location.h"
#include "library/library.h"
#include "library/records/name_order.h"

namespace velmora {
namespace {

template <class Record, class Predicate>
Record* firstOf(const std::vector<Record*>& records, Predicate matches) {
  const auto found = std::ranges::find_if(records, matches);
  return found == records.end() ? nullptr : *found;
}

template <class Record>
Record* firstNamedNoCase(const std::vector<Record*>& records, std::wstring_view name) {
  return firstOf(records, [&](const Record* record) { return equalsNoCase(record->name(), name); });
}

}  // namespace

Song* Library::findSong(std::wstring_view folder, std::wstring_view fileName) const {
  return songs_.find(folder, fileName);
}

Song* Library::findSongByPath(std::wstring_view path) const {
  const auto location = splitLocation(path);
  return location ? findSong(location->folder, location->fileName) : nullptr;
}

Song* Library::findSongByRecordingId(const RecordingId& id) const {
  return firstOf(songs(), [&](const Song* song) {
    // The flag is tested first, so the id of a song without one is never compared.
    return song->has(SongFlag::hasRecordingId) && song->recordingId == id;
  });
}

int Library::compareArtistNames(std::wstring_view a, std::wstring_view b) const {
  const int order = compareNames(a, b);
  // Names that compareNames ranks equal are told apart by exact text only when exactArtistNames()
  // holds; otherwise they mean the same artist.
  return order == 0 && exactArtistNames() ? a.compare(b) : order;
}

void Library::sortArtists() {
  artists_.sort([this](const Artist* a, const Artist* b) {
    return compareArtistNames(a->name(), b->name()) < 0;
  });
}

// The first artist not ordered before `name`, or the end. The list must already be in
// compareArtistNames order.
RecordList<Artist>::Position Library::artistPosition(std::wstring_view name) const {
  return std::ranges::partition_point(artists(), [&](const Artist* artist) {
    return compareArtistNames(artist->name(), name) < 0;
  });
}

Artist* Library::findArtistByName(std::wstring_view name) const {
  const auto place = artistPosition(name);
  const bool found = place != artists().end() && compareArtistNames((*place)->name(), name) == 0;
  return found ? *place : nullptr;
}

Genre* Library::findGenreByName(std::wstring_view name) const {
  return firstNamedNoCase(genres(), name);
}

SongFilter* Library::findFilterByName(std::wstring_view name) const {
  return firstNamedNoCase(filters(), name);
}

SongFilter* Library::findFilterByName(std::wstring_view text, std::size_t length) const {
  // substr would quietly shorten an excessive length. With "Rock;Jazz" and length 4, only a filter
  // named exactly "Rock" matches, case included.
  if (length > text.size()) return nullptr;
  return firstOf(filters(), [&](const SongFilter* filter) {
    return filter->name() == text.substr(0, length);
  });
}

}  // namespace velmora
