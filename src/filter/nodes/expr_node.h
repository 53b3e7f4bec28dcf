#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace velmora {

class ExprNode;
class FilterContext;

using ExprPtr = std::unique_ptr<ExprNode>;

// The kind of value a node gives. A `value` is a number or a text, whichever it is asked for.
enum class ExprType { boolean, number, text, value };

// What a node itself needs of a mix. Its children do not count.
enum class Dependency { none, seed, param, listSize };

class ExprVisitor {
 public:
  virtual ~ExprVisitor() = default;
  virtual void visit(const ExprNode& node) = 0;
};

struct ExpressionTooLarge : std::length_error {
  ExpressionTooLarge() : std::length_error("The expression is too large") {}
};

// A node of a parsed expression. It owns its children and never changes, so that one tree can serve
// any number of contexts at once. Truth values are numbers: 1 and 0, and all but 0 counts as true.
class ExprNode {
 public:
  // Evaluating, printing, copying and destroying all recurse, on a stack that is the player's. A
  // node that would make a deeper tree throws ExpressionTooLarge instead of being built.
  static constexpr int kMaxDepth = 500;

  virtual ~ExprNode() = default;
  ExprNode& operator=(const ExprNode&) = delete;

  // A node that has no value of the kind asked for flags the context, and gives 1 or the empty
  // text.
  virtual double evalNumber(FilterContext& context) const;
  virtual std::string evalString(FilterContext& context) const;

  // Whether the value is the same in every context; with `paramsFixed`, in all with equal params.
  virtual bool isConstant(bool /*paramsFixed*/) const { return false; }
  virtual Dependency dependencyKind() const { return Dependency::none; }
  virtual ExprType getType() const = 0;

  // Shows the shape of the tree. It is not meant to be parsed again.
  virtual std::string print() const = 0;
  virtual ExprPtr clone() const = 0;
  // Visits a node before its children, the left before the right.
  virtual void visit(ExprVisitor& visitor) const { visitor.visit(*this); }

  // An estimate of the work of one evaluation.
  int cost() const { return measures_.cost; }
  // The number of nodes on the longest way down.
  int depth() const { return measures_.depth; }
  // The number of nodes, and of characters in their texts.
  std::size_t size() const { return measures_.size; }

 protected:
  struct Measures {
    int cost = 0;
    int depth = 1;
    std::size_t size = 1;
  };

  ExprNode() = default;
  explicit ExprNode(const Measures& measures);
  ExprNode(const ExprNode&) = default;

 private:
  Measures measures_;
};

constexpr double truthValue(bool holds) { return holds ? 1.0 : 0.0; }

}  // namespace velmora
