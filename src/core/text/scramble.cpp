/*
 * Disguises text by shifting letters or by XOR with a repeating pattern; the same call undoes it.
 */
#include "core/text/scramble.h"

#include "core/text/characters.h"
#include "core/text/encoding.h"

namespace velmora {
namespace {

// A scrambled text comes back only with the pattern that made it.
constexpr std::string_view kScramblePattern = "q7#Vm2!xL9e$Tz4&Kb8^wR5";

template <typename Char>
std::basic_string<Char> xorWithPattern(std::basic_string_view<Char> text) {
  std::basic_string<Char> result(text);
  for (std::size_t i = 0; i < result.size(); ++i) {
    // A character equal to its pattern character becomes zero, so the result must be handled by
    // its length.
    result[i] = static_cast<Char>(result[i] ^ kScramblePattern[i % kScramblePattern.size()]);
  }
  return result;
}

}  // namespace

std::string rot13Narrow(std::string_view text) {
  std::string result(untilZero(text));
  for (char& c : result) {
    // The first half of the alphabet moves up and the second down: "n" becomes "a".
    if (isAsciiLetter(c)) c = static_cast<char>(toLowerAscii(c) <= 'm' ? c + 13 : c - 13);
  }
  return result;
}

std::string xorScramble(std::string_view text) { return xorWithPattern(text); }

std::wstring xorScramble(std::wstring_view text) { return xorWithPattern(text); }

}  // namespace velmora
