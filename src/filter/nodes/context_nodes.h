#pragma once

#include <string>

#include "core/text/encoding.h"
#include "filter/filter_context.h"
#include "filter/nodes/node_shapes.h"

// Nodes that read what the context holds beside the song.

namespace velmora {

inline constexpr int kMixReadCost = 1;

// The child's value for the seed song.
class SeedNode final : public UnaryNode<SeedNode> {
 public:
  explicit SeedNode(ExprPtr child) : UnaryNode(kMixReadCost, std::move(child)) {}

  double evalNumber(FilterContext& context) const override {
    return forSeed(context, &ExprNode::evalNumber);
  }
  std::string evalString(FilterContext& context) const override {
    return forSeed(context, &ExprNode::evalString);
  }
  Dependency dependencyKind() const override { return Dependency::seed; }
  ExprType getType() const override { return child().getType(); }
  std::string print() const override { return "seed " + child().print(); }

 private:
  // One body for numbers and texts: the caller names the method, and the call through the pointer
  // still dispatches on the child's class. Without a seed the child is not evaluated, and the
  // result is 0 or the empty text.
  template <class Value>
  Value forSeed(FilterContext& context, Value (ExprNode::*evaluate)(FilterContext&) const) const {
    if (!context.seedSong) return context.noValue(Value());
    // Must live through the child's evaluation. Depth is counted, so a seed inside a seed leaves
    // the outer one in force when it ends.
    const FilterContext::SeedScope scope(context);
    return (child().*evaluate)(context);
  }
};

// The position that the song would take in the mix, counted from 1.
class ListSizeNode final : public LeafNode<ListSizeNode> {
 public:
  ListSizeNode() : LeafNode(kMixReadCost) {}

  double evalNumber(FilterContext& context) const override {
    // With 4 songs accepted the value is 5; without a mix it is a flagged 0.
    return context.mix ? static_cast<double>(context.mix->size() + 1) : context.noValue(0.0);
  }
  Dependency dependencyKind() const override { return Dependency::listSize; }
  ExprType getType() const override { return ExprType::number; }
  std::string print() const override { return "listsize"; }
};

class NowNode final : public LeafNode<NowNode> {
 public:
  double evalNumber(FilterContext& context) const override { return context.now(); }
  ExprType getType() const override { return ExprType::number; }
  std::string print() const override { return "now"; }
};

// The name of the context's item.
class NameNode final : public LeafNode<NameNode> {
 public:
  std::string evalString(FilterContext& context) const override {
    return wideToMultiByte(context.itemName);
  }
  ExprType getType() const override { return ExprType::text; }
  std::string print() const override { return "name"; }
};

}  // namespace velmora
