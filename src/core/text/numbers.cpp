/*
 * Reads a number from the start of a text or after its first slash. Reading stops at the first
 * character that does not fit, and what came before it counts.
 */
#include "core/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/text/characters.h"

namespace velmora {
namespace {

template <typename Char>
std::int32_t parseLeadingNumber(std::basic_string_view<Char> text) {
  using Limits = std::numeric_limits<std::int32_t>;
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  const int sign = text.starts_with('-') ? -1 : 1;
  if (sign < 0 || text.starts_with('+')) text.remove_prefix(1);

  std::int64_t value = 0;
  for (const Char c : text) {
    if (!isAsciiDigit(c)) break;
    // Digits are added with their sign, so the lowest value needs no negation that could overflow:
    // "-12" goes -1, then -10 - 2. Clamping at each step keeps the next one within 64 bits.
    value = std::clamp<std::int64_t>(value * 10 + sign * (c - '0'), Limits::min(), Limits::max());
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t leadingNumber(std::wstring_view text) { return parseLeadingNumber(text); }

std::int32_t leadingNumber(std::string_view text) { return parseLeadingNumber(text); }

double leadingDecimal(std::string_view text) {
  while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // from_chars would also accept another minus sign, "inf" or "nan"; this test rules them out.
  if (text.empty() || !(isAsciiDigit(text.front()) || text.front() == '.')) return 0;

  double value = 0;
  // On failure, as for a lone "." or a number out of range, value keeps its 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return negative ? -value : value;
}

std::int32_t trailingNumber(std::wstring_view text) {
  const std::size_t slash = text.find(L'/');
  return slash == text.npos ? 0 : leadingNumber(text.substr(slash + 1));
}

}  // namespace velmora
