/*
 * Picks the songs that pass an optional filter and then an expression, in a single pass that keeps
 * their order. The text version parses once and hands its tree to the other.
 */
#include "filter/select_songs.h"

#include "core/prefetch.h"
#include "core/text/encoding.h"
#include "filter/filter_context.h"
#include "filter/parse_expression.h"
#include "library/filters/song_filter.h"
#include "library/records/song.h"

namespace velmora {
namespace {

// Waiting for a song to come from memory takes longer than most expressions do.
constexpr std::size_t kPrefetchLead = 16;

}  // namespace

std::vector<Song*> selectSongsByNode(const ExprNode& expression, const Library* library,
                                     std::span<Song* const> songs, const SongFilter* filter) {
  std::vector<Song*> selected;
  FilterContext context(library);
  for (std::size_t i = 0; i < songs.size(); ++i) {
    // At i = 0 this asks for song 16, which then has 16 rounds to arrive. The test keeps the index
    // inside the span near the end.
    if (i + kPrefetchLead < songs.size()) prefetch(songs[i + kPrefetchLead]);
    Song* song = songs[i];
    if (filter && !filter->matchesChain(library, song)) continue;
    // One context serves the whole pass, so the song must be set before each evaluation.
    context.song = song;
    if (context.evaluateNumber(expression) != 0) selected.push_back(song);
  }
  return selected;
}

std::optional<std::vector<Song*>> selectSongsByExpression(std::wstring_view text,
                                                          const Library* library,
                                                          std::span<Song* const> songs,
                                                          const SongFilter* filter) {
  const ExprPtr expression = parseExpression(wideToMultiByte(text));
  // No value means bad text; an empty vector means that nothing matched.
  if (!expression) return std::nullopt;
  return selectSongsByNode(*expression, library, songs, filter);
}

}  // namespace velmora
