#pragma once

#include <string>

#include "core/text/encoding.h"
#include "filter/nodes/node_shapes.h"

// Nodes that find something by its name.

namespace velmora {

inline constexpr int kLookupCost = 3;

// A condition on something whose name was fixed when the expression was parsed.
template <class Node, NodeLabel kKeyword>
class NamedConditionNode : public LeafNode<Node> {
 public:
  explicit NamedConditionNode(std::wstring name)
      : LeafNode<Node>(kLookupCost, name.size()), name_(std::move(name)) {}

  ExprType getType() const final { return ExprType::boolean; }
  std::string print() const final { return kKeyword.text + wideToMultiByte(name_); }

 protected:
  const std::wstring& name() const { return name_; }

 private:
  std::wstring name_;
};

// Whether the song passes the library's filter of that name. The filter is looked up for every
// evaluation, since a tree may outlive it or serve another library next.
class FilterNode final : public NamedConditionNode<FilterNode, "filter "> {
 public:
  using NamedConditionNode::NamedConditionNode;

  double evalNumber(FilterContext& context) const override;
};

// Never has a value: the library keeps no playlists.
class PlaylistNode final : public NamedConditionNode<PlaylistNode, "playlist "> {
 public:
  using NamedConditionNode::NamedConditionNode;

  double evalNumber(FilterContext& context) const override;
};

// The property of the song that the child names. Like ParamNode, it clears the context's error
// flags as it evaluates the name.
class FieldNode final : public UnaryNode<FieldNode> {
 public:
  explicit FieldNode(ExprPtr name) : UnaryNode(kLookupCost, std::move(name)) {}

  double evalNumber(FilterContext& context) const override;
  std::string evalString(FilterContext& context) const override;
  bool isConstant(bool) const override { return false; }
  ExprType getType() const override { return ExprType::value; }
  std::string print() const override { return "field " + child().print(); }
};

// The value bound to the param that the child names.
class ParamNode final : public UnaryNode<ParamNode> {
 public:
  explicit ParamNode(ExprPtr name) : UnaryNode(kLookupCost, std::move(name)) {}

  double evalNumber(FilterContext& context) const override;
  std::string evalString(FilterContext& context) const override;
  bool isConstant(bool paramsFixed) const override { return paramsFixed; }
  Dependency dependencyKind() const override { return Dependency::param; }
  ExprType getType() const override { return ExprType::value; }
  std::string print() const override { return "param " + child().print(); }

 private:
  const ExprNode* boundNode(FilterContext& context) const;
};

}  // namespace velmora
