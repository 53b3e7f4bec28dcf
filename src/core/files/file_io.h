#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

namespace velmora {

// Asked between the steps of a long copy, which a true answer ends. May be empty.
using CancelQuery = std::function<bool()>;

// Fills the whole buffer from the file's position on.
[[nodiscard]] inline bool readExactly(File& file, std::span<std::uint8_t> buffer) {
  return file.read(buffer) == buffer.size();
}

// None when the file cannot be read to its end, or is larger than `maxSize`.
std::optional<std::vector<std::uint8_t>> readWholeFile(std::wstring_view path,
                                                       std::int64_t maxSize = 1 << 30);

// The lines that are not blank, without white space at their end. A line of more than
// `longestLine` bytes comes in pieces.
std::optional<std::vector<std::string>> readTextLines(std::wstring_view path,
                                                      std::size_t longestLine = 2048);

// Copies `count` bytes from the position of one file to the position of the other.
[[nodiscard]] bool copyBytes(File& source, File& target, std::int64_t count,
                             const CancelQuery& isCancelled = {});

// Makes the target's folders as needed. A target that has the source's size already is taken to be
// a copy; one that could not be completed is deleted.
[[nodiscard]] bool copyFile(std::wstring_view source, std::wstring_view target,
                            const CancelQuery& isCancelled = {});

}  // namespace velmora
