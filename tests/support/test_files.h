#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole files for tests. Each of these throws when it fails; writing makes the folders it needs.

namespace velmora {

std::vector<std::uint8_t> readFile(std::wstring_view path);
std::string readTextFile(std::wstring_view path);
void writeFile(std::wstring_view path, std::span<const std::uint8_t> bytes);
void writeFile(std::wstring_view path, std::string_view text);

}  // namespace velmora
