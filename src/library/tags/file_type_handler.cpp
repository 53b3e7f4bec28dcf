#include "library/tags/file_type_handler.h"

#include <algorithm>

namespace velmora {

bool FileTypeHandler::accepts(std::wstring_view path) const {
  return std::ranges::any_of(getExtensions(), [path](std::wstring_view extension) {
    return hasFileExtension(path, extension);
  });
}

bool hasFileExtension(std::wstring_view path, std::wstring_view extension) {
  const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c; };
  return path.size() > extension.size() &&
         std::ranges::equal(path.substr(path.size() - extension.size()), extension, {}, lower,
                            lower);
}

}  // namespace velmora
