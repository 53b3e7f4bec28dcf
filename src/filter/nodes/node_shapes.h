#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "filter/nodes/expr_node.h"

// The bases for nodes with no, one and two children. `Node` is the class that derives from them.

namespace velmora {

template <class Node>
class LeafNode : public ExprNode {
 public:
  ExprPtr clone() const final { return std::make_unique<Node>(static_cast<const Node&>(*this)); }

 protected:
  explicit LeafNode(int cost = 0, std::size_t textLength = 0)
      : ExprNode({.cost = cost, .size = 1 + textLength}) {}
};

template <class Node>
class UnaryNode : public ExprNode {
 public:
  // Costs what the child does.
  explicit UnaryNode(ExprPtr child) : UnaryNode(child->cost(), std::move(child)) {}

  bool isConstant(bool paramsFixed) const override { return child_->isConstant(paramsFixed); }
  ExprPtr clone() const final { return std::make_unique<Node>(child_->clone()); }
  void visit(ExprVisitor& visitor) const final {
    visitor.visit(*this);
    child_->visit(visitor);
  }

 protected:
  UnaryNode(int cost, ExprPtr&& child)
      : ExprNode({.cost = cost, .depth = 1 + child->depth(), .size = 1 + child->size()}),
        child_(std::move(child)) {}

  const ExprNode& child() const { return *child_; }

 private:
  ExprPtr child_;
};

// Costs what its children do, and `kOwnCost` more.
template <class Node, int kOwnCost = 0>
class BinaryNode : public ExprNode {
 public:
  BinaryNode(ExprPtr left, ExprPtr right)
      : ExprNode({.cost = kOwnCost + left->cost() + right->cost(),
                  .depth = 1 + std::max(left->depth(), right->depth()),
                  .size = 1 + left->size() + right->size()}),
        left_(std::move(left)),
        right_(std::move(right)) {}

  bool isConstant(bool paramsFixed) const final {
    return left_->isConstant(paramsFixed) && right_->isConstant(paramsFixed);
  }
  ExprPtr clone() const final { return std::make_unique<Node>(left_->clone(), right_->clone()); }
  void visit(ExprVisitor& visitor) const final {
    visitor.visit(*this);
    left_->visit(visitor);
    right_->visit(visitor);
  }

 protected:
  const ExprNode& left() const { return *left_; }
  const ExprNode& right() const { return *right_; }

  // Makes the costlier child the left one. The order decides which failures an evaluation meets.
  void orderByCost() {
    if (left_->cost() < right_->cost()) std::swap(left_, right_);
  }

  std::string printAround(std::string_view symbol) const {
    return ('(' + left_->print()).append(")").append(symbol).append("(") + right_->print() + ')';
  }

 private:
  ExprPtr left_;
  ExprPtr right_;
};

// A string literal as a template argument: what one of a family of nodes prints.
template <std::size_t kSize>
struct NodeLabel {
  constexpr NodeLabel(const char (&literal)[kSize]) { std::copy_n(literal, kSize, text); }
  char text[kSize] = {};
};

}  // namespace velmora
