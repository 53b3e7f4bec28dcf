/*
 * Prints recipe problems; the form with a name passes its line to the plain one, which alone
 * checks the switch.
 */
#include "mix/recipes/recipe_report.h"

#include <cstdio>
#include <string>

#include "core/text/encoding.h"

namespace velmora {

void reportRecipeProblem(std::string_view line) {
  // The "%s" keeps percent signs in the line from being read as formats.
  if (recipeDiagnostics) std::printf("%s\n", std::string(line).c_str());
}

void reportRecipeProblem(std::wstring_view recipeName, std::string_view problem) {
  reportRecipeProblem('[' + wideToMultiByte(recipeName) + "] " + std::string(problem));
}

}  // namespace velmora
