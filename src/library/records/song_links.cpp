/*
 * Builds the query of a web page about a song, leaving out whatever the song lacks.
 */
#include "library/records/song_links.h"

#include "core/text/encoding.h"
#include "core/text/format.h"
#include "core/text/url.h"
#include "library/records/album.h"
#include "library/records/artist.h"

namespace velmora {

std::string makeSongQuery(const Song& song, const SongQueryOptions& options) {
  // Converted to bytes first and escaped after, so that an ampersand in a title cannot begin a new
  // parameter.
  const auto escaped = [](std::wstring_view text) { return urlEscape(wideToMultiByte(text)); };
  std::string query = "?title=" + escaped(song.title());
  if (song.album()) query += "&album=" + escaped(song.album()->name());
  if (song.artist()) query += "&artist=" + escaped(song.artist()->name());
  if (song.isAnalysed()) query += "&data=" + urlEscape(song.getAnalysisText());
  query += formatText("&v=1&rwh=%d&rt=%d&store=%d", options.rwh, options.rt, options.store);
  return query + "&lang=" + urlEscape(options.language) + "&os=win";
}

}  // namespace velmora
