#pragma once

#include <atomic>
#include <string_view>

namespace velmora {

// While it is on, what is wrong with a recipe file is told on standard output, a line each.
inline std::atomic<bool> recipeDiagnostics = true;

void reportRecipeProblem(std::string_view line);
// The line starts with the recipe's name in brackets.
void reportRecipeProblem(std::wstring_view recipeName, std::string_view problem);

}  // namespace velmora
