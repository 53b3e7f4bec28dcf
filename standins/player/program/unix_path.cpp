/*
 * Translates paths between the Unix form and drive Z name by name, because each name is looked up
 * in the folder that leads to it.
 */
#include "standins/player/program/unix_path.h"

#include <sstream>

#include "core/text/no_case.h"
#include "standins/player/host/short_names.h"

namespace velmora::standin {

std::string fromUnixPath(const std::string& path) {
  if (!path.starts_with('/')) return path;
  std::string result = "Z:";
  std::istringstream names(path.substr(1));
  for (std::string name; std::getline(names, name, '/');) {
    result += '\\' + reachableName(result, name);
  }
  return result;
}

std::string toUnixPath(const std::string& path) {
  if (!startsWithNoCase(path, "Z:\\")) return path;
  std::string result;
  std::string folder = "Z:";
  std::istringstream names(path.substr(3));
  // The folder grows by the names as given, not by the real ones put into the result.
  for (std::string name; std::getline(names, name, '\\'); folder += '\\' + name) {
    result += '/' + realName(folder, name);
  }
  return result;
}

}  // namespace velmora::standin
