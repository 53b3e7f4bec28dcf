#include "filter/syntax/by_phrase.h"

#include "filter/filter_context.h"
#include "filter/nodes/literal_nodes.h"
#include "filter/nodes/number_nodes.h"
#include "filter/nodes/song_nodes.h"
#include "filter/nodes/text_nodes.h"
#include "filter/syntax/word_table.h"

namespace velmora {
namespace {

struct ArtistTypeWord {
  std::string_view word;
  std::int32_t typeCode;
};

constexpr ArtistTypeWord kArtistTypeWords[] = {
    {"men", 2}, {"women", 3}, {"groups", 10}, {"collaborations", 20}};

// Weighs 3 more than "artist contains X", so that it goes before the rest of a phrase of equal
// weight. Its copies weigh the same.
constexpr int kArtistNameCost = kTextSearchCost + 3;
using ArtistNameContainsNode = TextSearchNode<"icontains", containsNoCase, kArtistNameCost>;

const ArtistTypeWord* artistTypeNamedBy(const ExprNode& text) {
  if (!text.isConstant(false)) return nullptr;
  return findWord(kArtistTypeWords, FilterContext(nullptr).evaluateString(text));
}

}  // namespace

ExprPtr makeByNode(ExprPtr text) {
  if (const ArtistTypeWord* type = artistTypeNamedBy(*text)) {
    return std::make_unique<EqualNode>(std::make_unique<ArtistTypeNode>(),
                                       makeConstNode(type->typeCode));
  }
  return std::make_unique<ArtistNameContainsNode>(
      std::make_unique<SongFieldNode>(FilterField::artist), std::move(text));
}

}  // namespace velmora
