#pragma once

#include <string>
#include <string_view>

namespace velmora {

class Library;
class Song;

// The title for a song whose tag has none: its file name, tidied, or "Untitled".
std::wstring titleFromFileName(std::wstring_view fileName);

// Whether reading that tag value would give the song another title, artist, album or genre.
bool wouldChangeTitle(const Song& song, std::wstring_view title);
bool wouldChangeArtist(const Library& library, const Song& song, std::wstring_view artist);
bool wouldChangeAlbum(const Song& song, std::wstring_view album);
bool wouldChangeGenre(const Song& song, std::wstring_view genre);

// `name` or, when that is empty, `fallback`.
inline std::wstring_view nameOr(std::wstring_view name, std::wstring_view fallback) {
  return name.empty() ? fallback : name;
}

}  // namespace velmora
