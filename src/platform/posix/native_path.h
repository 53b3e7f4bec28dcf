#pragma once

#include <string>
#include <string_view>

namespace velmora {

// From the program's paths (UTF-16, backslashes) to the system's (UTF-8, slashes), and back.
std::string toNativePath(std::wstring_view path);
std::wstring fromNativePath(std::string_view path);

}  // namespace velmora
