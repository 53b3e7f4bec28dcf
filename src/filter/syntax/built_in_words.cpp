/*
 * Turns a word that the filter language defines itself into a token, with a newly built expression
 * node for the kinds that stand for a value. lookupBuiltInWord() searches the field words, then
 * the node words, then tries "listsize" and, if they are enabled, the acoustic words; the first
 * hit wins. Only the field words depend on the scanner mode. A word found nowhere gives nullopt,
 * on which the caller in word_lookup.cpp goes on to power words and plain text.
 */
#include "filter/syntax/built_in_words.h"

#include "filter/nodes/context_nodes.h"
#include "filter/nodes/literal_nodes.h"
#include "filter/nodes/logic_nodes.h"
#include "filter/nodes/number_nodes.h"
#include "filter/nodes/song_nodes.h"
#include "filter/nodes/word_nodes.h"
#include "filter/syntax/word_table.h"

namespace velmora {
namespace {

// A word that stands for the display text of a field.
struct FieldWord {
  std::string_view word;
  FilterField field;
  // Counts in songs mode only: fieldToken() gives a STRING in any other mode, even for track and
  // disk.
  TokenKind kind = Tokens::STRING;
};

// Several words may share a field, as disk and partofset do. A second entry for the same word
// would have no effect, because findWord() returns the first match.
constexpr FieldWord kFieldWords[] = {
    {"title", FilterField::title},
    {"name", FilterField::title},
    {"artist", FilterField::artist},
    {"album", FilterField::album},
    {"genre", FilterField::genre},
    {"composer", FilterField::composer},
    {"conductor", FilterField::conductor},
    {"orchestra", FilterField::orchestra},
    {"lyricist", FilterField::lyricist},
    {"publisher", FilterField::publisher},
    {"file", FilterField::file},
    {"filename", FilterField::file},
    {"path", FilterField::file},
    {"status", FilterField::status},
    {"artisttype", FilterField::artistType},
    {"track", FilterField::track, Tokens::VALUE},
    {"disk", FilterField::partOfSet, Tokens::VALUE},
    {"partofset", FilterField::partOfSet, Tokens::VALUE},
};

// A word that means the same in every mode.
struct NodeWord {
  std::string_view word;
  TokenKind kind;
  // A function and not a node, because a token owns its node: each use of the word has to get a
  // new one.
  ExprPtr (*makeNode)();
};

// The arguments are template arguments, so that each instance is a plain function without
// parameters and fits NodeWord::makeNode. For example, node<ConstNode, 1> is a function that makes
// a ConstNode from 1.
template <class Node, auto... kArguments>
ExprPtr node() {
  return std::make_unique<Node>(kArguments...);
}

ExprPtr disabledNode() { return std::make_unique<NotNode>(node<EnabledNode>()); }

// A whole condition in one word: the play count field compared with the constant 0.
ExprPtr unplayedNode() {
  return std::make_unique<EqualNode>(node<SongFieldNode, FilterField::playCount>(),
                                     makeConstNode(0));
}

// Searched after kFieldWords, so a word that stood in both tables would get its field and never
// reach its entry here.
constexpr NodeWord kNodeWords[] = {
    {"length", Tokens::NUMBER, node<SecondsNode>},
    {"seconds", Tokens::NUMBER, node<SecondsNode>},
    {"year", Tokens::NUMBER, node<YearNode>},
    {"size", Tokens::NUMBER, node<BytesNode>},
    {"bytes", Tokens::NUMBER, node<BytesNode>},
    {"added", Tokens::NUMBER, node<DateAddedNode>},
    {"dateadded", Tokens::NUMBER, node<DateAddedNode>},
    {"modified", Tokens::NUMBER, node<ModifiedNode>},
    {"lastmodified", Tokens::NUMBER, node<ModifiedNode>},
    {"bitrate", Tokens::NUMBER, node<BitrateNode>},
    {"bps", Tokens::NUMBER, node<BitrateNode>},
    {"rating", Tokens::NUMBER, node<RatingNode>},
    {"lastplayed", Tokens::NUMBER, node<LastPlayedNode>},
    {"playcount", Tokens::NUMBER, node<PlayCountNode>},
    {"trackgain", Tokens::NUMBER, node<TrackGainNode>},
    {"albumgain", Tokens::NUMBER, node<AlbumGainNode>},
    {"artisttracks", Tokens::NUMBER, node<ArtistTracksNode>},
    {"artistalbums", Tokens::NUMBER, node<ArtistAlbumsNode>},
    {"artistgenres", Tokens::NUMBER, node<ArtistGenresNode>},
    {"albumtracks", Tokens::NUMBER, node<AlbumTracksNode>},
    {"albumartists", Tokens::NUMBER, node<AlbumArtistsNode>},
    {"albumgenres", Tokens::NUMBER, node<AlbumGenresNode>},
    {"now", Tokens::NUMBER, node<NowNode>},

    {"vbr", Tokens::BOOLEAN, node<VbrNode>},
    {"hasimage", Tokens::BOOLEAN, node<HasImageNode>},
    {"haslyrics", Tokens::BOOLEAN, node<HasLyricsNode>},
    {"hasanalysis", Tokens::BOOLEAN, node<HasAnalysisNode>},
    {"hasfields", Tokens::BOOLEAN, node<HasFieldsNode>},
    {"hasdrm", Tokens::BOOLEAN, node<HasDrmNode>},
    {"drm", Tokens::BOOLEAN, node<HasDrmNode>},
    {"hassongspot", Tokens::BOOLEAN, node<SongSpotNode>},
    {"hasartistspot", Tokens::BOOLEAN, node<ArtistSpotNode>},
    {"hasspot", Tokens::BOOLEAN, node<SpotNode>},
    {"isstream", Tokens::BOOLEAN, node<IsStreamNode>},
    {"duplicate", Tokens::BOOLEAN, node<DuplicateNode>},
    {"enabled", Tokens::BOOLEAN, node<EnabledNode>},
    {"disabled", Tokens::BOOLEAN, disabledNode},

    {"buddy", Tokens::STRING, node<BuddyNode>},
    {"unplayed", Tokens::ADJECTIVE, unplayedNode},
    {"songs", Tokens::NOUN, node<ConstNode, 1>},
    {"tracks", Tokens::NOUN, node<ConstNode, 1>},
};

// In songs mode the word reads its field from the song. In other modes it is a text, made from the
// word as passed in and not from the table's spelling, so its case is kept.
Token fieldToken(const FieldWord& entry, std::string_view word, ScannerMode mode) {
  if (mode == ScannerMode::songs) return {entry.kind, std::make_unique<SongFieldNode>(entry.field)};
  // The test is on the field, so both title and name become a NameNode in names mode. There artist
  // is just the text "artist".
  const bool isName = mode == ScannerMode::names && entry.field == FilterField::title;
  return {Tokens::STRING, isName ? node<NameNode>() : makeStringNode(word)};
}

// The word acoustic gives a token without a node, while tempo gives a NUMBER that carries one.
std::optional<Token> lookupAcousticWord(std::string_view word) {
  if (equalsNoCase(word, "acoustic")) return Token{Tokens::ACOUSTIC};
  if (!equalsNoCase(word, "tempo")) return std::nullopt;
  return Token{Tokens::NUMBER, node<AcousticNode, AcousticNode::kTempo>()};
}

}  // namespace

std::optional<Token> lookupBuiltInWord(std::string_view word, ScannerMode mode) {
  if (const FieldWord* entry = findWord(kFieldWords, word)) return fieldToken(*entry, word, mode);
  if (const NodeWord* entry = findWord(kNodeWords, word)) {
    return Token{entry->kind, entry->makeNode()};
  }
  if (equalsNoCase(word, "listsize")) return Token{Tokens::LISTSIZE};
  // While the acoustic words are disabled, they count as unknown here, so a power word may take
  // their place; failing that, they end as plain text.
  return acousticWordsEnabled ? lookupAcousticWord(word) : std::nullopt;
}

}  // namespace velmora
