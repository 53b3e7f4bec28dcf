#pragma once

#include <string>
#include <string_view>

// Ways to keep a text from being read at a glance. Each is its own inverse, and neither protects
// anything: secrets belong in platform/secret.h.

namespace velmora {

// Moves each ASCII letter 13 places; the text ends at its first zero.
std::string rot13Narrow(std::string_view text);

std::string xorScramble(std::string_view text);
std::wstring xorScramble(std::wstring_view text);

}  // namespace velmora
