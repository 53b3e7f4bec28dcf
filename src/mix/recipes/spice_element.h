#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "filter/nodes/expr_node.h"
#include "mix/recipes/text/element.h"

namespace velmora {

class DistanceSpice;

// A setting that is written as plain digits or as an expression. Neither when absent or invalid.
struct NumberOrExpression {
  std::optional<double> number;
  ExprPtr expression;
};

// A "spice" element of a recipe file, and the ways in which every spice reads its own.
struct SpiceElement {
  std::wstring_view recipeName;
  Attributes attributes;
  std::string_view body = {};
  // How many spices this one is nested in.
  int depth = 0;

  void report(std::string_view problem) const;
  // Reports "<subject> <text> is invalid."
  void reportInvalid(std::string_view subject, std::string_view text) const;

  // These report a text that is invalid under `subject`, and take an empty one as absent.
  ExprPtr expression(std::string_view text, std::string_view subject) const;
  NumberOrExpression numberOrExpression(std::string_view text, std::string_view subject) const;

  // The spice at the tag, which is one of this element's body. Null unless it gives a distance.
  std::unique_ptr<DistanceSpice> nestedDistance(TagWalker& tag) const;
  // The last of those in the body.
  std::unique_ptr<DistanceSpice> lastNestedDistance() const;
};

}  // namespace velmora
