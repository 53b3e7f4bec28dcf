/*
 * Reads and writes whole files for tests, turning failures to read, open or write into exceptions
 * that name the path. The text versions go through the byte versions.
 */
#include "support/test_files.h"

#include <stdexcept>

#include "core/bytes.h"
#include "core/files/file_io.h"
#include "core/files/folders.h"
#include "core/text/encoding.h"

namespace velmora {

std::vector<std::uint8_t> readFile(std::wstring_view path) {
  auto bytes = readWholeFile(path);
  if (!bytes) throw std::runtime_error("Cannot read " + wideToUtf8(path));
  return std::move(*bytes);
}

// The string is built before the temporary vector is destroyed at the end of the expression.
std::string readTextFile(std::wstring_view path) { return std::string(asText(readFile(path))); }

void writeFile(std::wstring_view path, std::span<const std::uint8_t> bytes) {
  createParentFolders(path);
  File file(path, FileMode::create);
  if (!file || !file.writeAll(bytes)) throw std::runtime_error("Cannot write " + wideToUtf8(path));
}

void writeFile(std::wstring_view path, std::string_view text) { writeFile(path, asBytes(text)); }

}  // namespace velmora
