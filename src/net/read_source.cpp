#include "net/read_source.h"

#include "core/bytes.h"
#include "core/files/file_io.h"
#include "net/http.h"

namespace velmora {

std::optional<std::vector<std::uint8_t>> readFileOrUrl(std::wstring_view source) {
  return source.starts_with(L"http://") ? httpGet(source) : readWholeFile(source);
}

std::optional<std::string> readTextSource(std::wstring_view source) {
  const auto bytes = readFileOrUrl(source);
  if (!bytes) return std::nullopt;
  return std::string(asText(*bytes));
}

}  // namespace velmora
