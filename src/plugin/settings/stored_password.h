#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The proxy password as the settings file holds it: encrypted under the user's Windows login. Empty
// for an empty password, and when it cannot be protected.
std::string protectPassword(std::wstring_view password);

// Undoes protectPassword(), or the rotation of letters that older files used in its place. Empty
// when the text was protected by someone else.
std::wstring recoverPassword(std::string_view stored);

}  // namespace velmora
