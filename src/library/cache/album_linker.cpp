#include "library/cache/album_linker.h"

#include <algorithm>
#include <functional>

#include "core/bounded_sort.h"
#include "core/text/no_case.h"
#include "library/records/album.h"
#include "library/records/artist.h"
#include "library/records/song.h"

namespace velmora {

AlbumLinker::AlbumLinker(std::size_t songCount) {
  entries_.reserve(songCount);
  meetings_.reserve(songCount);
}

void AlbumLinker::add(Song& song) {
  Album* const album = song.album();
  if (!album) return;
  const auto order = static_cast<std::uint32_t>(entries_.size());
  entries_.push_back({album, &song, order, song.track});
  for (const ArtistRole role : kArtistRoles) {
    if (Artist* const artist = song.getArtist(role)) meetings_.push_back({artist, album, order});
  }
}

void AlbumLinker::link() {
  fillAlbums();
  listAlbumsOfArtists();
  entries_ = {};
  meetings_ = {};
}

// Album::addSong() puts a song after those of lower tracks, and before those of its own track
// that came earlier.
void AlbumLinker::fillAlbums() {
  std::ranges::sort(entries_, [](const Entry& a, const Entry& b) {
    if (a.album != b.album) return std::less()(a.album, b.album);
    return a.track != b.track ? a.track < b.track : a.order > b.order;
  });
  for (auto first = entries_.begin(); first != entries_.end();) {
    const auto last = std::find_if(first, entries_.end(),
                                   [&](const Entry& e) { return e.album != first->album; });
    // Nothing else enters a song during a load.
    std::vector<Song*>& songs = first->album->songs_;
    songs.reserve(last - first);
    for (auto entry = first; entry != last; ++entry) songs.push_back(entry->song);
    first = last;
  }
}

// Each artist's list is independent of the others, so it is made artist by artist, replaying the
// songs in file order. Two meetings of one song with one artist name the same album.
void AlbumLinker::listAlbumsOfArtists() {
  std::ranges::sort(meetings_, [](const Meeting& a, const Meeting& b) {
    return a.artist != b.artist ? std::less()(a.artist, b.artist) : a.order < b.order;
  });
  for (const Meeting& meeting : meetings_) {
    listAlbum(*meeting.artist, *meeting.album, meeting.order);
  }
}

// Artist::addAlbum() with Album::lessByName(true) as it answered then: albums of one sort name are
// told apart by the folders of the first songs they had when this song came. An artist's list need
// not be in order of the first songs they have at the end, and the search must see what it saw.
void AlbumLinker::listAlbum(Artist& artist, Album& album, std::uint32_t order) const {
  std::vector<Album*>& albums = artist.albums_;
  if (std::ranges::find(albums, &album) != albums.end()) return;
  const auto less = [&](const Album* listed, const Album* entering) {
    if (const int byName = compareNoCase(listed->getSortName(), entering->getSortName())) {
      return byName < 0;
    }
    return compareNoCase(firstSongWhenEntering(*listed, order).folder(),
                         firstSongWhenEntering(*entering, order).folder()) < 0;
  };
  albums.insert(boundedLowerBound(albums, &album, less), &album);
}

// The album has one: a listed album got its artist from a song that came before, and the
// entering one has the song that comes now.
const Song& AlbumLinker::firstSongWhenEntering(const Album& album, std::uint32_t order) const {
  // The album's entries lie together, in the album's order.
  const auto first = std::lower_bound(
      entries_.begin(), entries_.end(), &album,
      [](const Entry& e, const Album* a) { return std::less<const Album*>()(e.album, a); });
  const auto last = std::upper_bound(
      first, entries_.end(), &album,
      [](const Album* a, const Entry& e) { return std::less<const Album*>()(a, e.album); });
  return *std::find_if(first, last, [&](const Entry& e) { return e.order <= order; })->song;
}

}  // namespace velmora
