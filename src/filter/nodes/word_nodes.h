/*
 * Turns single words of the expression language into leaf nodes that read one value from the
 * context's song. WordNode does the evaluating, typing and printing, and its template arguments
 * supply the printed name, the reader and the cost. A reader is either a member of Song or a
 * function from song_words, so a new word usually needs just an alias, plus a function when no
 * member fits. The nodes hold no data, and what they give depends on the context alone.
 */
#pragma once

#include <functional>
#include <type_traits>

#include "filter/filter_context.h"
#include "filter/nodes/node_shapes.h"
#include "library/records/song.h"

namespace velmora {

// A number or a truth that `kRead` takes from the context's song; 0 without a song.
template <NodeLabel kName, auto kRead, int kCost = 0>
class WordNode final : public LeafNode<WordNode<kName, kRead, kCost>> {
 public:
  // The cost goes up into the parents through BinaryNode and UnaryNode, where orderByCost can
  // compare it. A parent of artistgenres and albumgenres costs 10 + 9 = 19 and whatever it adds
  // itself.
  WordNode() : LeafNode<WordNode>(kCost) {}

  double evalNumber(FilterContext& context) const override {
    const Song* song = context.subject();
    // std::invoke lets one line serve both kinds of reader, a pointer to a member of Song and a
    // free function. The cast to double keeps whole numbers exact up to 2 to the power of 53.
    return song ? static_cast<double>(std::invoke(kRead, *song)) : 0.0;
  }
  ExprType getType() const override {
    using Result = std::invoke_result_t<decltype(kRead), const Song&>;
    // Only a reader that returns exactly bool makes a boolean node. So flag() and enabled() give
    // conditions, while the std::size_t counts and field() give numbers.
    return std::is_same_v<Result, bool> ? ExprType::boolean : ExprType::number;
  }
  std::string print() const override { return kName.text; }
};

// What the words read. One about an artist or an album gives 0 for a song that has none.
namespace song_words {

// The return type turns the field, whatever arithmetic type it has, into a double, so words built
// on this are numbers.
template <auto kKey>
double field(const Song& song) {
  return song.getField(kKey);
}

template <SongFlag kFlag>
bool flag(const Song& song) {
  return song.has(kFlag);
}

// The song stores the opposite, a disabled flag, so this one cannot go through flag().
inline bool enabled(const Song& song) { return !song.has(SongFlag::disabled); }
inline bool hasFields(const Song& song) { return song.hasField(SongField::properties); }

// A spot is a spoken cue, named by a property of the song or of its artist.
bool songSpot(const Song& song);
bool artistSpot(const Song& song);
// The artist is asked only when the song itself has no spot.
inline bool anySpot(const Song& song) { return songSpot(song) || artistSpot(song); }

// 0 for "Various Artists".
std::size_t artistTracks(const Song& song);
// Takes the size of the artist's list of albums.
std::size_t artistAlbums(const Song& song);
// This and albumGenres visit every song of the record to collect the genres, hence their costs of
// 10 and 9 below.
std::size_t artistGenres(const Song& song);
std::size_t albumTracks(const Song& song);
// 0 for "Miscellaneous".
std::size_t albumArtists(const Song& song);
std::size_t albumGenres(const Song& song);

}  // namespace song_words

using SecondsNode = WordNode<"seconds", &Song::seconds>;
using YearNode = WordNode<"year", &Song::year>;
using BytesNode = WordNode<"bytes", &Song::size>;
using DateAddedNode = WordNode<"dateadded", &Song::dateAdded>;
using ModifiedNode = WordNode<"modified", &Song::lastModified>;
using BitrateNode = WordNode<"bitrate", &Song::bitrate>;

using RatingNode = WordNode<"rating", song_words::field<SongField::rating>>;
using LastPlayedNode = WordNode<"lastplayed", song_words::field<SongField::lastPlayed>>;
using PlayCountNode = WordNode<"playcount", song_words::field<SongField::playCount>>;
using TrackGainNode = WordNode<"trackgain", song_words::field<SongField::trackGain>>;
using AlbumGainNode = WordNode<"albumgain", song_words::field<SongField::albumGain>>;

using ArtistTracksNode = WordNode<"artisttracks", song_words::artistTracks>;
using ArtistAlbumsNode = WordNode<"artistalbums", song_words::artistAlbums, /*kCost=*/1>;
using ArtistGenresNode = WordNode<"artistgenres", song_words::artistGenres, /*kCost=*/10>;
using AlbumTracksNode = WordNode<"albumtracks", song_words::albumTracks>;
using AlbumArtistsNode = WordNode<"albumartists", song_words::albumArtists>;
using AlbumGenresNode = WordNode<"albumgenres", song_words::albumGenres, /*kCost=*/9>;

using VbrNode = WordNode<"vbr", song_words::flag<SongFlag::vbr>>;
using HasImageNode = WordNode<"hasimage", song_words::flag<SongFlag::hasImage>>;
using HasLyricsNode = WordNode<"haslyrics", song_words::flag<SongFlag::hasLyrics>>;
using HasAnalysisNode = WordNode<"hasanalysis", song_words::flag<SongFlag::hasAnalysisTag>>;
using HasDrmNode = WordNode<"hasdrm", song_words::flag<SongFlag::drmProtected>>;
using DuplicateNode = WordNode<"duplicate", song_words::flag<SongFlag::duplicate>>;
using EnabledNode = WordNode<"enabled", song_words::enabled>;
using HasFieldsNode = WordNode<"hasfields", song_words::hasFields>;
using IsStreamNode = WordNode<"isstream", &Song::isUrl>;

using SongSpotNode = WordNode<"hassongspot", song_words::songSpot>;
using ArtistSpotNode = WordNode<"hasartistspot", song_words::artistSpot>;
using SpotNode = WordNode<"hasspot", song_words::anySpot>;

}  // namespace velmora
