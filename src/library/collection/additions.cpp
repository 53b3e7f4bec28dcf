/*
 * Finds or creates the artist, album or genre for a name, adds filters, and interns texts. Each
 * getOrAdd method fits the name to the stream first, so that the lookup compares the text that
 * would be stored, and then returns the known record or inserts a new one. New records start out
 * unannounced and are announced here only if no view filter conditions apply.
 */
#include "core/bounded_sort.h"
#include "core/streams/data_output.h"
#include "library/library.h"

namespace velmora {

Artist& Library::getOrAddArtist(std::wstring_view name, ListenerArg arg) {
  name = fitToStreamText(name);
  if (Artist* known = findArtistByName(name)) return *known;

  // Inserting at artistPosition keeps the order that the binary search in findArtistByName depends
  // on.
  Artist& artist =
      artists_.insert(artistPosition(name), std::make_unique<Artist>(std::wstring(name)));
  artist.setFlag(ArtistFlag::unannounced);
  // Otherwise only its songs can tell whether the artist is to be shown.
  if (!hasConditions(viewFilter_.get()) && artistRole == ArtistRole::any) announce(artist, arg);
  return artist;
}

Album& Library::getOrAddAlbum(std::wstring_view name, const Song& firstSong, ListenerArg arg) {
  return getOrAddAlbumIn(firstSong.folder(), name, arg);
}

Album& Library::getOrAddAlbumIn(std::wstring_view folder, std::wstring_view name, ListenerArg arg) {
  name = fitToStreamText(name);
  const auto order = [&](const Album* album) {
    return album->compareTo(name, folder, albumsByFolder_);
  };
  // The same search yields either the match or the place that keeps albums in order.
  const auto place = boundedLowerBound(
      albums(), 0, [&](const Album* album, int equal) { return order(album) < equal; });
  if (place != albums().end() && order(*place) == 0) return **place;

  Album& album = albums_.insert(place, std::make_unique<Album>(std::wstring(name)));
  album.unannounced = true;
  if (!hasConditions(viewFilter_.get())) announce(album, arg);
  return album;
}

Genre& Library::getOrAddGenre(std::wstring_view name, ListenerArg arg) {
  name = fitToStreamText(name);
  if (Genre* known = findGenreByName(name)) return *known;

  // A genre's index is its position in the list; removeGenre renumbers the rest to keep it so.
  const auto index = static_cast<std::int32_t>(genres().size());
  Genre& genre = genres_.append(std::make_unique<Genre>(index, std::wstring(name)));
  genre.unannounced = true;
  if (!hasConditions(viewFilter_.get())) announce(genre, arg);
  return genre;
}

SongFilter& Library::addFilter(std::unique_ptr<SongFilter> filter) {
  markDirty();
  return filters_.append(std::move(filter));
}

const std::wstring& Library::internString(std::wstring_view text) {
  return names_.intern(fitToStreamText(text)).text;
}

// Shortening in place relies on the fitted text being the leading part of `text`.
const std::wstring& Library::internString(std::wstring&& text) {
  text.resize(fitToStreamText(text).size());
  return names_.intern(std::move(text)).text;
}

}  // namespace velmora
