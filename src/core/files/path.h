#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths as text. The separator is the backslash; a slash counts only where that is said.

namespace velmora {

// The folder and the name with one backslash between them.
std::wstring joinPath(std::wstring_view folder, std::wstring_view name);
// What stands before the last backslash; empty when there is none.
std::wstring_view folderOf(std::wstring_view path);
// What stands after the last backslash or slash.
std::wstring_view fileNameOf(std::wstring_view path);
// The file name up to its first ".".
std::wstring baseNameWithoutExtension(std::wstring_view path);

// The absolute, long form of a path, as far as the system can tell. A relative path is first
// completed with the folder of `base`, a rooted one with its drive; `wasRelative` tells of either.
std::wstring normalizePath(std::wstring_view base, std::wstring_view path,
                           bool* wasRelative = nullptr);
inline std::wstring normalizePath(std::wstring_view path) { return normalizePath({}, path); }

// The way from the folder of the file `from` to `to`, in ANSI; `to` when they share no folder.
std::string relativePath(std::wstring_view from, std::wstring_view to, bool ignoreCase);
// The length of the shared start up to and including its last backslash; -1 when it has none.
int commonFolderLength(std::wstring_view a, std::wstring_view b, bool ignoreCase);
int commonFolderLength(std::string_view a, std::string_view b, bool ignoreCase);

// A path that starts with `oldPrefix` gets `newPrefix` instead, and backslashes in the rest.
std::wstring rebasePath(std::wstring_view path, std::wstring_view oldPrefix,
                        std::wstring_view newPrefix);
std::wstring slashesToBackslashes(std::wstring_view path);
// A final backslash goes, unless it is the only one, as in a drive's root.
std::wstring stripTrailingBackslash(std::wstring_view path);
// Component 0 is the last one.
std::optional<std::wstring> pathComponentFromEnd(std::wstring_view path, int n);

// Splits at white space; a part in double quotes is taken whole, and dropped when empty.
std::vector<std::wstring> splitCommandLine(std::wstring_view text);

}  // namespace velmora
