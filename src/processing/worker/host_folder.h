#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The folder of the program that we run in, unless another has been set. Set it only at start-up.
const std::wstring& hostFolder();

// Takes the folder of the file at `path`.
void setHostFolder(std::string_view path);

}  // namespace velmora
