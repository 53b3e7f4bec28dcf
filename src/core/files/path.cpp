#include "core/files/path.h"

#include <algorithm>

#include "core/text/characters.h"
#include "core/text/encoding.h"
#include "platform/file_system.h"

namespace velmora {
namespace {

constexpr std::wstring_view kEitherSeparator = L"\\/";

bool isSeparator(wchar_t c) { return kEitherSeparator.find(c) != kEitherSeparator.npos; }

// With a drive or a scheme, or on a server.
bool isComplete(std::wstring_view path) {
  return path.find(L':') != path.npos ||
         (path.size() >= 3 && isSeparator(path[0]) && isSeparator(path[1]));
}

// The start of `base` that an incomplete path lacks; empty when the base has none to give.
std::wstring_view missingStart(std::wstring_view base, std::wstring_view path) {
  const std::size_t last =
      isSeparator(path.front()) ? base.find(L':') : base.find_last_of(kEitherSeparator);
  return last == base.npos ? std::wstring_view() : base.substr(0, last + 1);
}

int sharedFolderLength(auto a, auto b, bool ignoreCase) {
  const auto same = [&](auto x, auto y) {
    return ignoreCase ? toLowerAscii(x) == toLowerAscii(y) : x == y;
  };
  const auto sharedLength = std::ranges::mismatch(a, b, same).in1 - a.begin();
  const std::size_t backslash = a.substr(0, static_cast<std::size_t>(sharedLength)).rfind('\\');
  return backslash == a.npos ? -1 : static_cast<int>(backslash + 1);
}

}  // namespace

std::wstring joinPath(std::wstring_view folder, std::wstring_view name) {
  std::wstring path(folder);
  if (!path.empty()) {
    if (!path.ends_with(L'\\')) path += L'\\';
    if (name.starts_with(L'\\')) name.remove_prefix(1);
  }
  path += name;
  return path;
}

std::wstring_view folderOf(std::wstring_view path) {
  const std::size_t backslash = path.rfind(L'\\');
  return backslash == path.npos ? std::wstring_view() : path.substr(0, backslash);
}

std::wstring_view fileNameOf(std::wstring_view path) {
  const std::size_t separator = path.find_last_of(kEitherSeparator);
  return separator == path.npos ? path : path.substr(separator + 1);
}

std::wstring baseNameWithoutExtension(std::wstring_view path) {
  const std::wstring_view name = fileNameOf(path);
  return std::wstring(name.substr(0, name.find(L'.')));
}

std::wstring normalizePath(std::wstring_view base, std::wstring_view path, bool* wasRelative) {
  constexpr std::size_t kLongestAnswer = 259;
  const bool relative = !path.empty() && !isComplete(path);
  if (wasRelative) *wasRelative = relative;
  if (path.empty()) return {};

  std::wstring result(path);
  if (relative) result.insert(0, missingStart(base, path));
  for (const auto ask : {longPathName, fullPathName}) {
    auto answer = ask(result);
    if (answer && answer->size() <= kLongestAnswer) result = std::move(*answer);
  }
  return result;
}

int commonFolderLength(std::wstring_view a, std::wstring_view b, bool ignoreCase) {
  return sharedFolderLength(a, b, ignoreCase);
}

int commonFolderLength(std::string_view a, std::string_view b, bool ignoreCase) {
  return sharedFolderLength(a, b, ignoreCase);
}

std::string relativePath(std::wstring_view from, std::wstring_view to, bool ignoreCase) {
  const int common = commonFolderLength(from, to, ignoreCase);
  if (common < 0) return wideToMultiByte(to);

  const auto shared = static_cast<std::size_t>(common);
  std::string path;
  for (std::size_t i = shared + 1; i < from.size(); ++i) {
    if (from[i] == L'\\') path += "..\\";
  }
  return path + wideToMultiByte(to.substr(shared));
}

std::wstring rebasePath(std::wstring_view path, std::wstring_view oldPrefix,
                        std::wstring_view newPrefix) {
  if (!path.starts_with(oldPrefix)) return std::wstring(path);
  return std::wstring(newPrefix) + slashesToBackslashes(path.substr(oldPrefix.size()));
}

std::wstring slashesToBackslashes(std::wstring_view path) {
  std::wstring result(path);
  std::ranges::replace(result, L'/', L'\\');
  return result;
}

std::wstring stripTrailingBackslash(std::wstring_view path) {
  if (path.ends_with(L'\\') && path.find(L'\\') != path.size() - 1) path.remove_suffix(1);
  return std::wstring(path);
}

std::optional<std::wstring> pathComponentFromEnd(std::wstring_view path, int n) {
  if (n < 0) return std::nullopt;
  for (; n > 0; --n) {
    if (path.find(L'\\') == path.npos) return std::nullopt;
    path = folderOf(path);
  }
  const std::size_t backslash = path.rfind(L'\\');
  return std::wstring(backslash == path.npos ? path : path.substr(backslash + 1));
}

std::vector<std::wstring> splitCommandLine(std::wstring_view text) {
  constexpr std::wstring_view kWhiteSpace = L" \t\n\v\f\r";
  std::vector<std::wstring> parts;
  while (!text.empty()) {
    const bool quoted = text.starts_with(L'"');
    if (quoted) text.remove_prefix(1);
    const auto part = text.substr(0, text.find_first_of(quoted ? L"\"" : kWhiteSpace));
    if (!part.empty()) parts.emplace_back(part);
    text.remove_prefix(std::min(part.size() + 1, text.size()));
  }
  return parts;
}

}  // namespace velmora
