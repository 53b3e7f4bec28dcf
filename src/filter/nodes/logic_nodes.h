/*
 * Joins and negates truth values: any number but 0 counts as true, and the results are exactly 1
 * or 0. AndNode and OrNode are one template, told apart by the first value that settles the
 * result.
 */
#pragma once

#include "filter/nodes/node_shapes.h"

namespace velmora {

// Evaluates its costlier child first, and the other only when the first is not `kDecisive`.
template <NodeLabel kSymbol, bool kDecisive>
class JunctionNode final : public BinaryNode<JunctionNode<kSymbol, kDecisive>> {
 public:
  JunctionNode(ExprPtr left, ExprPtr right)
      : BinaryNode<JunctionNode>(std::move(left), std::move(right)) {
    this->orderByCost();
  }

  double evalNumber(FilterContext& context) const override {
    const bool first = this->left().evalNumber(context) != 0;
    // For "&&", a first value of 0 gives 0 at once; with 3 and then 2, the first does not decide
    // and the second makes it 1. A child passed over raises no error flags.
    return truthValue(first == kDecisive ? first : this->right().evalNumber(context) != 0);
  }
  ExprType getType() const override { return ExprType::boolean; }
  std::string print() const override { return this->printAround(kSymbol.text); }
};

using AndNode = JunctionNode<" && ", false>;
using OrNode = JunctionNode<" || ", true>;

class NotNode final : public UnaryNode<NotNode> {
 public:
  using UnaryNode::UnaryNode;

  double evalNumber(FilterContext& context) const override {
    // A child that falls back on ExprNode::evalNumber gives 1, so the result is 0, with the flag
    // still set.
    return truthValue(child().evalNumber(context) == 0);
  }
  ExprType getType() const override { return ExprType::boolean; }
  std::string print() const override { return "!(" + child().print() + ')'; }
};

}  // namespace velmora
