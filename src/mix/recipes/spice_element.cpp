/*
 * Reads the settings of one spice element and builds the spices nested in it. Texts are tried as
 * plain digits before they go to the expression parser, and failures are reported under the
 * recipe's name. Nested spices are created with a depth one greater than their parent's.
 */
#include "mix/recipes/spice_element.h"

#include <string>

#include "core/text/numbers.h"
#include "filter/parse_expression.h"
#include "mix/recipes/recipe_list.h"
#include "mix/recipes/recipe_report.h"

namespace velmora {

void SpiceElement::report(std::string_view problem) const {
  reportRecipeProblem(recipeName, problem);
}

void SpiceElement::reportInvalid(std::string_view subject, std::string_view text) const {
  report(std::string(subject) + ' ' + std::string(text) + " is invalid.");
}

ExprPtr SpiceElement::expression(std::string_view text, std::string_view subject) const {
  if (text.empty()) return nullptr;
  ExprPtr parsed = parseExpression(text);
  if (!parsed) reportInvalid(subject, text);
  return parsed;
}

NumberOrExpression SpiceElement::numberOrExpression(std::string_view text,
                                                    std::string_view subject) const {
  // Only digits count as a number here, so 1.5 goes to the parser as an expression.
  if (isNumber(text, /*digitsOnly=*/true)) return {.number = leadingDecimal(text)};
  return {.expression = expression(text, subject)};
}

std::unique_ptr<DistanceSpice> SpiceElement::nestedDistance(TagWalker& tag) const {
  if (tag.name() != "spice") return nullptr;
  // Taking the body also moves the walker past the nested element, so that the spices inside it
  // are not taken for children of this one.
  auto spice = RecipeList::createSpice({recipeName, tag.attributes(), tag.takeBody(), depth + 1});
  if (!spice || !spice->asDistanceSpice()) return nullptr;
  // Both pointers lead to the same object, and the virtual destructor lets either delete it. The
  // check above must come before release, which gives up ownership.
  return std::unique_ptr<DistanceSpice>(spice.release()->asDistanceSpice());
}

std::unique_ptr<DistanceSpice> SpiceElement::lastNestedDistance() const {
  std::unique_ptr<DistanceSpice> last;
  for (TagWalker tag(body); tag.next();) {
    if (auto nested = nestedDistance(tag)) last = std::move(nested);
  }
  return last;
}

}  // namespace velmora
