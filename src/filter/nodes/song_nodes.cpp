/*
 * Reads values from the context's song and its artist, analysis or owning library. Each step along
 * these pointers is checked, and a gap ends in 0 or the empty text.
 */
#include "filter/nodes/song_nodes.h"

#include "analysis/song/analysis_vector.h"
#include "core/log.h"
#include "core/text/encoding.h"
#include "core/text/numbers.h"
#include "filter/filter_context.h"
#include "library/library.h"

namespace velmora {

double SongFieldNode::evalNumber(FilterContext& context) const {
  return leadingDecimal(evalString(context));
}

std::string SongFieldNode::evalString(FilterContext& context) const {
  const Song* song = context.subject();
  return song ? wideToMultiByte(getFieldText(*song, field_)) : std::string();
}

std::string SongFieldNode::print() const {
  return "song[" + std::to_string(static_cast<int>(field_)) + ']';
}

double AcousticNode::evalNumber(FilterContext& context) const {
  const Song* song = context.subject();
  // A negative index turns into a huge unsigned number, so the one comparison with kAnalysisSize
  // rejects it along with those past the end: -1 becomes the largest std::size_t.
  const auto index = static_cast<std::size_t>(index_);
  return song && index < kAnalysisSize ? measuredValue(song->analysis, index) : 0.0;
}

double ArtistTypeNode::evalNumber(FilterContext& context) const {
  const Song* song = context.subject();
  if (!song) logDebug("Missing song reference for artist type.");
  // A song without an artist also gives 0, but only the missing song is logged.
  return song && song->artist() ? song->artist()->typeCode() : 0;
}

std::string BuddyNode::evalString(FilterContext& context) const {
  const Song* song = context.subject();
  const Library* feed = song ? song->getField(SongField::owner) : nullptr;
  return feed ? wideToMultiByte(feed->getField(LibraryField::buddyName)) : std::string();
}

}  // namespace velmora
