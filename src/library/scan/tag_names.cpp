/*
 * Foretells whether tag values would alter a song, without changing it. An empty value is first
 * replaced by its default, so that a song already holding that default counts as unchanged.
 */
#include "library/scan/tag_names.h"

#include "core/streams/data_output.h"
#include "core/text/no_case.h"
#include "core/text/tidy.h"
#include "library/library.h"
#include "library/records/default_names.h"

namespace velmora {

std::wstring titleFromFileName(std::wstring_view fileName) {
  const std::size_t dot = fileName.rfind(L'.');
  // The last dot ends the stem: "a.b.mp3" gives "a.b". A name without a dot gives an empty stem
  // and so kUntitled.
  const std::wstring stem =
      dot == std::wstring_view::npos ? std::wstring() : collapseSpaces(fileName.substr(0, dot));
  return std::wstring(nameOr(stem, kUntitled));
}

bool wouldChangeTitle(const Song& song, std::wstring_view title) {
  if (title.empty()) return song.title() != titleFromFileName(song.fileName());
  // Without the same fitting, a title that fitToStreamText() alters would seem changed each time.
  return song.title() != fitToStreamText(title);
}

bool wouldChangeArtist(const Library& library, const Song& song, std::wstring_view artist) {
  // A name new to the library finds no artist and so counts as a change.
  return library.findArtistByName(nameOr(artist, kVariousArtists)) != song.artist();
}

bool wouldChangeAlbum(const Song& song, std::wstring_view album) {
  return song.album()->compareTo(nameOr(album, kMiscellaneous), song.folder(), false) != 0;
}

bool wouldChangeGenre(const Song& song, std::wstring_view genre) {
  return !equalsNoCase(song.genre()->name(), nameOr(genre, kMiscellaneous));
}

}  // namespace velmora
