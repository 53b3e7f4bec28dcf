/*
 * Defines the arithmetic and comparison nodes of the expression tree. One template covers the
 * operators that map straight to a standard function object, while division and remainder are
 * classes of their own because they report failures through the context. All of them take
 * children, cost, cloning and visiting from the shapes in node_shapes.h, and add only evaluation,
 * type and printing.
 */
#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

#include "filter/nodes/node_shapes.h"

namespace velmora {

// A comparison or a calculation that cannot fail.
template <NodeLabel kSymbol, class Operation>
class NumberOperatorNode final : public BinaryNode<NumberOperatorNode<kSymbol, Operation>> {
 public:
  using BinaryNode<NumberOperatorNode>::BinaryNode;

  // The left value goes into a local first because C++ leaves the order of function arguments
  // open. Evaluation can change the context's error flags, so the order has to be fixed.
  double evalNumber(FilterContext& context) const override {
    const double first = this->left().evalNumber(context);
    return Operation()(first, this->right().evalNumber(context));
  }
  ExprType getType() const override {
    using Result = std::invoke_result_t<Operation, double, double>;
    // The type follows from what the operation returns for two doubles: std::less<> gives bool and
    // so a boolean node, std::plus<> gives double and so a number.
    return std::is_same_v<Result, bool> ? ExprType::boolean : ExprType::number;
  }
  // Each operand gets its own parentheses, as in "(2)+(3)", so the text needs no rules of
  // precedence.
  std::string print() const override { return this->printAround(kSymbol.text); }
};

using EqualNode = NumberOperatorNode<" = ", std::equal_to<>>;
using NotEqualNode = NumberOperatorNode<" != ", std::not_equal_to<>>;
using GreaterNode = NumberOperatorNode<" > ", std::greater<>>;
using GreaterEqualNode = NumberOperatorNode<" >= ", std::greater_equal<>>;
using LessNode = NumberOperatorNode<" < ", std::less<>>;
using LessEqualNode = NumberOperatorNode<" <= ", std::less_equal<>>;
using AddNode = NumberOperatorNode<"+", std::plus<>>;
using SubtractNode = NumberOperatorNode<"-", std::minus<>>;
using MultiplyNode = NumberOperatorNode<"*", std::multiplies<>>;

// Evaluates the divisor first, and gives 0 when anything in the evaluation has failed by then.
class DivideNode final : public BinaryNode<DivideNode> {
 public:
  using BinaryNode::BinaryNode;

  double evalNumber(FilterContext& context) const override;
  ExprType getType() const override { return ExprType::number; }
  std::string print() const override { return printAround("/"); }
};

// The remainder of the operands truncated to 32-bit integers; its sign is that of the left.
class ModuloNode final : public BinaryNode<ModuloNode> {
 public:
  using BinaryNode::BinaryNode;

  double evalNumber(FilterContext& context) const override;
  ExprType getType() const override { return ExprType::number; }
  std::string print() const override { return printAround("%"); }
};

class AbsNode final : public UnaryNode<AbsNode> {
 public:
  using UnaryNode::UnaryNode;

  double evalNumber(FilterContext& context) const override {
    return std::abs(child().evalNumber(context));
  }
  ExprType getType() const override { return ExprType::number; }
  std::string print() const override { return "abs(" + child().print() + ')'; }
};

}  // namespace velmora
