/*
 * Evaluates the nodes that reach a filter, a song property or a bound param through its name. Each
 * looks its target up in the context on every call and keeps nothing between calls. A filter or
 * param that is not found answers through context.noValue, whereas a field without a song gives
 * the empty text.
 */
#include "filter/nodes/reference_nodes.h"

#include "core/text/encoding.h"
#include "core/text/numbers.h"
#include "filter/filter_context.h"
#include "library/library.h"

namespace velmora {

double FilterNode::evalNumber(FilterContext& context) const {
  const SongFilter* filter = context.library ? context.library->findFilterByName(name()) : nullptr;
  if (!filter) return context.noValue(0.0);
  // The named filter judges the same library and song as the expression around it.
  return truthValue(filter->matchesChain(context.library, context.subject()));
}

double PlaylistNode::evalNumber(FilterContext& context) const { return context.noValue(0.0); }

double FieldNode::evalNumber(FilterContext& context) const {
  return leadingDecimal(evalString(context));
}

std::string FieldNode::evalString(FilterContext& context) const {
  const std::wstring key = multiByteToWide(context.evaluateString(child()));
  const Song* song = context.subject();
  return song ? wideToMultiByte(song->getProperty(SongField::properties, key)) : std::string();
}

const ExprNode* ParamNode::boundNode(FilterContext& context) const {
  return context.findParam(multiByteToWide(context.evaluateString(child())));
}

double ParamNode::evalNumber(FilterContext& context) const {
  // The bound expression runs in the caller's context, so it sees the same song and params.
  const ExprNode* bound = boundNode(context);
  return bound ? bound->evalNumber(context) : context.noValue(0.0);
}

std::string ParamNode::evalString(FilterContext& context) const {
  const ExprNode* bound = boundNode(context);
  return bound ? bound->evalString(context) : context.noValue(std::string());
}

}  // namespace velmora
