/*
 * Reads and writes one INI section through the Windows profile functions, where each value is
 * text; number() parses what text() returns.
 */
#include "plugin/settings/ini_section.h"

#include <windows.h>

#include <charconv>

namespace velmora {

std::string IniSection::text(const char* key) const {
  constexpr DWORD kLongestText = 2048;  // ample for a protected password
  std::string text(kLongestText, '\0');
  text.resize(GetPrivateProfileStringA(name_, key, "", text.data(), kLongestText, path_.c_str()));
  return text;
}

int IniSection::number(const char* key, int fallback) const {
  const std::string digits = text(key);
  int value = fallback;
  // from_chars leaves the fallback in place when it finds no number or one too large for an int.
  // Text after the digits is ignored: "12abc" gives 12.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

void IniSection::write(const char* key, const std::string& text) const {
  WritePrivateProfileStringA(name_, key, text.c_str(), path_.c_str());
}

}  // namespace velmora
