#pragma once

#include <string>

// Wine shows the Unix file system as drive Z.

namespace velmora::standin {

// Leaves a path that is not an absolute Unix path as it is.
std::string fromUnixPath(const std::string& path);
// Leaves a path on another drive as it is.
std::string toUnixPath(const std::string& path);

}  // namespace velmora::standin
