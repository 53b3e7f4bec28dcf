#pragma once

#include <optional>
#include <string_view>

namespace velmora {

// Where a song file lies. Both parts are views of the path they were split from.
struct Location {
  std::wstring_view folder;
  std::wstring_view fileName;
};

inline std::wstring_view withoutTrailingSeparator(std::wstring_view path) {
  if (path.ends_with(L'\\') || path.ends_with(L'/')) path.remove_suffix(1);
  return path;
}

// Splits at the last backslash or slash; none for a path that has neither.
inline std::optional<Location> splitLocation(std::wstring_view path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring_view::npos) return std::nullopt;
  return Location{path.substr(0, separator), path.substr(separator + 1)};
}

}  // namespace velmora
