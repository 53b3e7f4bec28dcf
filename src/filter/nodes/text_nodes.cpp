/*
 * Joins two texts with a blank, and folds the join into a string node when both sides are
 * constant.
 */
#include "filter/nodes/text_nodes.h"

#include "filter/filter_context.h"
#include "filter/nodes/literal_nodes.h"

namespace velmora {

std::string StrcatNode::evalString(FilterContext& context) const {
  std::string text = left().evalString(context) + ' ';
  text += right().evalString(context);
  return text;
}

ExprPtr makeStrcatNode(ExprPtr left, ExprPtr right) {
  ExprPtr joined = std::make_unique<StrcatNode>(std::move(left), std::move(right));
  // With false, params count as variable, so a join that contains one stays a StrcatNode.
  if (!joined->isConstant(false)) return joined;
  return makeStringNode(FilterContext(nullptr).evaluateString(*joined));
}

}  // namespace velmora
