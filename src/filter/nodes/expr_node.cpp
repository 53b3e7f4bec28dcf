/*
 * Limits the depth of nodes as they are built, and supplies the flagged default values.
 */
#include "filter/nodes/expr_node.h"

#include "filter/filter_context.h"

namespace velmora {

ExprNode::ExprNode(const Measures& measures) : measures_(measures) {
  // A depth of 500 passes; 501 throws.
  if (measures.depth > kMaxDepth) throw ExpressionTooLarge();
}

double ExprNode::evalNumber(FilterContext& context) const { return context.noValue(1.0); }

std::string ExprNode::evalString(FilterContext& context) const {
  return context.noValue(std::string());
}

}  // namespace velmora
