#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths are UTF-16 with backslashes in every build; slashes are accepted too. On POSIX
// "\tmp\a.mp3" names /tmp/a.mp3. Nothing here throws on a failure of the system.

namespace velmora {

struct FileFacts {
  std::int64_t size = 0;
  std::int64_t modified = 0;  // Seconds since 1970, as are the other times.
  std::int64_t created = 0;
  bool isFolder = false;
  bool isReadOnly = false;
  bool isHidden = false;
};

struct FolderEntry {
  std::wstring name;
  FileFacts facts;
  bool isLink = false;  // A symbolic link or junction, which can lead a walk round in a circle.
};

std::optional<FileFacts> fileFacts(std::wstring_view path);

inline bool pathExists(std::wstring_view path) { return fileFacts(path).has_value(); }

inline bool isFolder(std::wstring_view path) {
  const auto facts = fileFacts(path);
  return facts && facts->isFolder;
}

// The entries without "." and "..", in no set order; none when the folder cannot be listed.
std::optional<std::vector<FolderEntry>> listFolder(std::wstring_view folder);

// Also sets the access time to now.
bool setModificationTime(std::wstring_view path, std::int64_t seconds);
bool setReadOnly(std::wstring_view path, bool readOnly);

// Makes one folder; false when it exists already.
bool createFolder(std::wstring_view path);
// Removes an empty folder.
bool removeFolder(std::wstring_view path);
// Deletes a file for good.
bool removeFile(std::wstring_view path);
// Moves a file to the recycle bin without asking; where there is no bin, deletes it.
bool recycleFile(std::wstring_view path);

// Gives `from` the name `to` in one step, replacing any file of that name: whatever happens, `to`
// is either the old file or the new one. Both must be on one volume.
bool replaceFile(std::wstring_view from, std::wstring_view to);
// Gives `from` the name `to`; fails when that name is taken.
bool renameFile(std::wstring_view from, std::wstring_view to);

// Folders come without a final backslash, unless they are a root.
std::wstring tempFolder();
std::wstring currentFolder();

// The path with its short (8.3) names spelt out; none when it does not exist.
std::optional<std::wstring> longPathName(std::wstring_view path);
// The absolute path, without "." and ".." parts. The file need not exist.
std::optional<std::wstring> fullPathName(std::wstring_view path);

}  // namespace velmora
