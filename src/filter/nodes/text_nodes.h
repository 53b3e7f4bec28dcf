/*
 * Defines the nodes that compare, search, measure and join texts. Their children are evaluated as
 * strings in the context, left before right, and the tests turn the outcome into a number with
 * truthValue. Searches and joins add a cost of their own to that of their children, while equality
 * and length add none.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/text/no_case.h"
#include "filter/nodes/node_shapes.h"

namespace velmora {

// Whether two texts are equal, or whether they differ, without regard to case.
template <NodeLabel kSymbol, bool kEqual>
class TextEqualityNode final : public BinaryNode<TextEqualityNode<kSymbol, kEqual>> {
 public:
  using BinaryNode<TextEqualityNode>::BinaryNode;

  double evalNumber(FilterContext& context) const override {
    // A named string keeps the left text alive and fixes the order, which function arguments would
    // leave open.
    const std::string first = this->left().evalString(context);
    // Comparing with kEqual turns the result round for str!=: equal texts give true == false,
    // which is false.
    return truthValue(equalsNoCase(first, this->right().evalString(context)) == kEqual);
  }
  ExprType getType() const override { return ExprType::boolean; }
  std::string print() const override { return this->printAround(kSymbol.text); }
};

using StrEqualNode = TextEqualityNode<" str= ", true>;
using StrNotEqualNode = TextEqualityNode<" str!= ", false>;

// BinaryNode adds these to the costs of the children. Joining two song fields of cost 3 makes 2 +
// 3 + 3 = 8, and searching that for a third field makes 3 + 8 + 3 = 14.
inline constexpr int kTextSearchCost = 3;
inline constexpr int kTextJoinCost = 2;

// Looks for the right text in the left.
template <NodeLabel kName, bool (*kSearch)(std::string_view text, std::string_view part),
          int kCost = kTextSearchCost>
class TextSearchNode final : public BinaryNode<TextSearchNode<kName, kSearch, kCost>, kCost> {
 public:
  using BinaryNode<TextSearchNode, kCost>::BinaryNode;

  double evalNumber(FilterContext& context) const override {
    const std::string text = this->left().evalString(context);
    // kSearch gets views of both strings. The right one is a temporary that lives until the full
    // expression ends, so a search function may use the views but must not keep them.
    return truthValue(kSearch(text, this->right().evalString(context)));
  }
  ExprType getType() const override { return ExprType::boolean; }
  // Prints the name alone, without the operands.
  std::string print() const override { return kName.text; }
};

inline bool containsNoCase(std::string_view text, std::string_view part) {
  return findNoCase(text, part) != std::string_view::npos;
}

inline bool containsWithCase(std::string_view text, std::string_view part) {
  // An empty part is found at position 0, so each text contains it.
  return text.find(part) != std::string_view::npos;
}

using IContainsNode = TextSearchNode<"icontains", containsNoCase>;
using ContainsNode = TextSearchNode<"contains", containsWithCase>;
using StartsWithNode = TextSearchNode<"startswith", startsWithNoCase>;
using EndsWithNode = TextSearchNode<"endswith", endsWithNoCase>;

// The length in bytes of the ANSI code page.
class StrlenNode final : public UnaryNode<StrlenNode> {
 public:
  using UnaryNode::UnaryNode;

  double evalNumber(FilterContext& context) const override {
    return static_cast<double>(child().evalString(context).size());
  }
  ExprType getType() const override { return ExprType::number; }
  std::string print() const override { return child().print() + " strlen"; }
};

// Two texts with a blank between them.
class StrcatNode final : public BinaryNode<StrcatNode, kTextJoinCost> {
 public:
  using BinaryNode::BinaryNode;

  std::string evalString(FilterContext& context) const override;
  ExprType getType() const override { return ExprType::text; }
  std::string print() const override { return "strcat"; }
};

// A StrcatNode, or its text at once when that is constant.
ExprPtr makeStrcatNode(ExprPtr left, ExprPtr right);

}  // namespace velmora
