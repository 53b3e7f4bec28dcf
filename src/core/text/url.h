#pragma once

#include <string>
#include <string_view>

namespace velmora {

// For a query value: letters, digits and - _ . ! ~ * ' ( ) stay, a space becomes "+", and any other
// byte "%" and two lower-case hexadecimal digits.
std::string urlEscape(std::string_view text);
// The same over the text's UTF-8 bytes.
std::wstring urlEscapeWide(std::wstring_view text);
// As urlEscape, but a space becomes "%20".
std::string urlEscapeStrict(std::string_view text);

std::string urlUnescape(std::string_view text);

}  // namespace velmora
