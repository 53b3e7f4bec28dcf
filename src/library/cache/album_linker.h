#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

class Album;
class Artist;
class Song;

// Enters the songs of a cache file into their albums, and each album into the lists of its
// artists, once all the songs are read. The file is in location order, so one by one each song
// would fetch its album, the album's songs and its artists from all over memory; gathered, they
// are entered in a few sorted passes. The lists come out exactly as Album::addSong() for each song
// in file order would make them.
class AlbumLinker {
 public:
  explicit AlbumLinker(std::size_t songCount);

  // In file order: a song whose album, artists and track are read but that its album does not list
  // yet. One without an album is left out.
  void add(Song& song);
  void link();

 private:
  // A song of an album, by its place in the file among those with albums.
  struct Entry {
    Album* album;
    Song* song;
    std::uint32_t order;
    std::int16_t track;
  };
  // An artist of that song, in any role.
  struct Meeting {
    Artist* artist;
    Album* album;
    std::uint32_t order;
  };

  void fillAlbums();
  void listAlbumsOfArtists();
  void listAlbum(Artist& artist, Album& album, std::uint32_t order) const;
  const Song& firstSongWhenEntering(const Album& album, std::uint32_t order) const;

  // Once sorted, album by album in the order of their songs.
  std::vector<Entry> entries_;
  // In file order, until sorted artist by artist.
  std::vector<Meeting> meetings_;
};

}  // namespace velmora
