/*
 * Translates paths between the program's form and the system's: the encoding is converted first,
 * then each separator is swapped in the result.
 */
#include "platform/posix/native_path.h"

#include <algorithm>

#include "platform/code_page.h"

namespace velmora {

std::string toNativePath(std::wstring_view path) {
  std::string native = encodeText(path, CodePage::utf8).text;
  std::ranges::replace(native, '\\', '/');
  return native;
}

std::wstring fromNativePath(std::string_view path) {
  std::wstring wide = decodeText(path, CodePage::utf8).text;
  std::ranges::replace(wide, L'/', L'\\');
  return wide;
}

}  // namespace velmora
