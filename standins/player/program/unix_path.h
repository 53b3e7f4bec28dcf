#pragma once

#include <algorithm>
#include <string>

// Wine shows the Unix file system as drive Z.

namespace velmora::standin {

// Leaves a path that is not an absolute Unix path as it is.
inline std::string fromUnixPath(std::string path) {
  if (!path.starts_with('/')) return path;
  std::ranges::replace(path, '/', '\\');
  return "Z:" + path;
}

// Leaves a path on another drive as it is.
inline std::string toUnixPath(std::string path) {
  if (!path.starts_with("Z:") && !path.starts_with("z:")) return path;
  std::ranges::replace(path, '\\', '/');
  return path.substr(2);
}

}  // namespace velmora::standin
