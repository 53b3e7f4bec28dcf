#pragma once

#include <string>

#include "filter/nodes/expr_node.h"

namespace velmora {

// A whole number as such, any other with six decimals.
std::string numberText(double number);

// An expression's value for display: its text if it has one, else its number. When it has neither,
// whatever the attempt at a text gave.
std::string nodeValueText(const ExprNode& expression, FilterContext& context);

}  // namespace velmora
