#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The bytes of a file, or of a web page when `source` begins with "http://" in lower case.
// Nothing when they cannot all be read. An empty file is read; an empty page is a failure.
std::optional<std::vector<std::uint8_t>> readFileOrUrl(std::wstring_view source);

// The same bytes as narrow text, undecoded.
std::optional<std::string> readTextSource(std::wstring_view source);

}  // namespace velmora
