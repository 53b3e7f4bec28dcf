/*
 * Searches content read whole into memory; what cannot be read counts as not containing the text.
 */
#include "library/scan/file_checks.h"

#include "core/bytes.h"
#include "net/read_source.h"

namespace velmora {

bool fileContains(std::wstring_view path, std::string_view text) {
  const auto bytes = readFileOrUrl(path);
  return bytes && asText(*bytes).find(text) != std::string_view::npos;
}

}  // namespace velmora
