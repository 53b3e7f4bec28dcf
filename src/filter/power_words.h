#pragma once

#include <string_view>

namespace velmora {

// Replaces the aliases and power words with those of a file (see docs/expressions.md), and adds its
// expression fields to those there are. A line that makes no sense is skipped, and a missing file
// counts as an empty one. No other thread may be using expression fields meanwhile.
void readPowerWordsFile(std::wstring_view path);

// The same for "powerwords.txt" in the current folder.
void loadPowerWords();

}  // namespace velmora
