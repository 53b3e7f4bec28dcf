#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The path for a call to the system: one too long for the ordinary form is given the extended form.
std::wstring toSystemPath(std::wstring_view path);

}  // namespace velmora
