/*
 * Turns the proxy password into text for the settings file and back. A marker in front tells
 * protected text, which is encrypted and then written as base64, from the older form with rotated
 * letters.
 */
#include "plugin/settings/stored_password.h"

#include "core/text/base64.h"
#include "core/text/encoding.h"
#include "platform/secret.h"

namespace velmora {
namespace {

constexpr std::string_view kProtectedMarker = "protected:";

std::wstring rotateLetters(std::wstring text) {
  constexpr int kLetters = 26;
  constexpr int kRotation = 13;
  for (wchar_t& unit : text) {
    for (const wchar_t first : {L'A', L'a'}) {
      if (unit >= first && unit < first + kLetters) {
        // Half the alphabet, so a second rotation restores the text: N is letter 13, and (13 + 13)
        // % 26 = 0 gives A.
        unit = static_cast<wchar_t>(first + (unit - first + kRotation) % kLetters);
      }
    }
  }
  return text;
}

}  // namespace

std::string protectPassword(std::wstring_view password) {
  if (password.empty()) return {};
  const auto bytes = protectSecret(wideToUtf8(password));
  return bytes ? std::string(kProtectedMarker) + base64Encode(*bytes) : std::string();
}

std::wstring recoverPassword(std::string_view stored) {
  if (!stored.starts_with(kProtectedMarker)) return rotateLetters(multiByteToWide(stored));
  stored.remove_prefix(kProtectedMarker.size());
  return utf8ToWide(unprotectSecret(base64Decode(stored)).value_or(""));
}

}  // namespace velmora
