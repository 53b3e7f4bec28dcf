/*
 * Matches paths to song file types by their endings.
 */
#include "library/tags/file_type_handler.h"

#include <algorithm>

#include "core/text/no_case.h"

namespace velmora {

bool FileTypeHandler::accepts(std::wstring_view path) const {
  return std::ranges::any_of(getExtensions(), [path](std::wstring_view extension) {
    return hasFileExtension(path, extension);
  });
}

bool hasFileExtension(std::wstring_view path, std::wstring_view extension) {
  // The strict comparison turns away a path that is nothing but the extension, such as ".mp3".
  return path.size() > extension.size() && endsWithNoCase(path, extension);
}

}  // namespace velmora
