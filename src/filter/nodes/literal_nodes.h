/*
 * Leaves that hold a fixed number or text, and the helpers that build them. Neither looks at the
 * context, so both are constant whether or not the params are fixed.
 */
#pragma once

#include <string>
#include <utility>

#include "filter/nodes/node_shapes.h"
#include "filter/value_text.h"

namespace velmora {

class ConstNode final : public LeafNode<ConstNode> {
 public:
  explicit ConstNode(double value) : value_(value) {}

  double evalNumber(FilterContext&) const override { return value_; }
  bool isConstant(bool) const override { return true; }
  ExprType getType() const override { return ExprType::number; }
  std::string print() const override { return numberText(value_); }

 private:
  double value_;
};

class StringNode final : public LeafNode<StringNode> {
 public:
  // The length counts towards size(). The base is built before `text_`, so the length is read
  // before the text is moved away.
  explicit StringNode(std::string text) : LeafNode(0, text.size()), text_(std::move(text)) {}

  std::string evalString(FilterContext&) const override { return text_; }
  bool isConstant(bool) const override { return true; }
  ExprType getType() const override { return ExprType::text; }
  std::string print() const override { return '"' + text_ + '"'; }

 private:
  std::string text_;
};

inline ExprPtr makeConstNode(double value) { return std::make_unique<ConstNode>(value); }

// Copies the characters, so the view need not outlive the call.
inline ExprPtr makeStringNode(std::string_view text) {
  return std::make_unique<StringNode>(std::string(text));
}

}  // namespace velmora
