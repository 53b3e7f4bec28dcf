/*
 * Looks up, lists and changes files and folders through the Windows API. Most paths pass through
 * toSystemPath on their way to a call, while longPathName and fullPathName hand theirs over as
 * given. File facts come from factsFrom for single lookups and listings alike, and the functions
 * that return a path share queryPath and its growing buffer. Removing, recycling, replacing and
 * renaming a file ask fileStepAllowed before they change anything.
 */
#include "platform/file_system.h"

#include <windows.h>

#include <shellapi.h>

#include <memory>

#include "platform/clock.h"
#include "platform/file_step_observer.h"
#include "platform/win32/file_time.h"
#include "platform/win32/system_path.h"
#include "platform/win32/unique_handle.h"

namespace velmora {
namespace {

struct SearchCloser {
  void operator()(HANDLE search) const { FindClose(search); }
};

// From the attributes of one file or from a search result, which name their fields alike.
FileFacts factsFrom(const auto& data) {
  const auto has = [&](DWORD attribute) { return (data.dwFileAttributes & attribute) != 0; };
  // The size comes in two halves: high 1 and low 5 make 4294967301.
  return {.size = std::int64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow,
          .modified = fromFileTime(data.ftLastWriteTime),
          .created = fromFileTime(data.ftCreationTime),
          .isFolder = has(FILE_ATTRIBUTE_DIRECTORY),
          .isReadOnly = has(FILE_ATTRIBUTE_READONLY),
          .isHidden = has(FILE_ATTRIBUTE_HIDDEN)};
}

// Other reparse points, such as those of folders kept in step with a server, hold their own files.
bool isLink(const WIN32_FIND_DATAW& found) {
  // dwReserved0 holds the reparse tag only when the attribute is set, so the attribute is tested
  // first. Name surrogates are tags of entries that stand for another path, such as symbolic links
  // and junctions.
  return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
         IsReparseTagNameSurrogate(found.dwReserved0);
}

// For calls that fill a buffer, or answer the size they need when it is too small.
template <typename Query>
std::optional<std::wstring> queryPath(Query query) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = query(path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::nullopt;
    // A path that fits is answered by its length without the closing null, one that does not by
    // the size with it. So 260 in a buffer of 260 does not fit, and the next buffer has 261
    // characters. The query can fall short again if the answer grew in between, hence the loop.
    const bool fits = length < path.size();
    path.resize(fits ? length : length + 1);
    if (fits) return path;
  }
}

bool moveFile(FileStep step, std::wstring_view from, std::wstring_view to, DWORD flags) {
  // Write-through holds the call back until the move has reached the disk. Unless the caller
  // passes the replace flag, a taken name makes the move fail.
  return fileStepAllowed(step, to) &&
         MoveFileExW(toSystemPath(from).c_str(), toSystemPath(to).c_str(),
                     flags | MOVEFILE_WRITE_THROUGH);
}

}  // namespace

std::optional<FileFacts> fileFacts(std::wstring_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(toSystemPath(path).c_str(), GetFileExInfoStandard, &data)) {
    return std::nullopt;
  }
  return factsFrom(data);
}

std::optional<std::vector<FolderEntry>> listFolder(std::wstring_view folder) {
  // An empty name would turn into the pattern "\*", which lists the root of the current drive.
  if (folder.empty()) return std::nullopt;
  const std::wstring pattern = std::wstring(folder) + (folder.ends_with(L'\\') ? L"*" : L"\\*");
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW(toSystemPath(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    // An empty root has not even a "." to find.
    if (GetLastError() == ERROR_FILE_NOT_FOUND && isFolder(folder)) return entries;
    return std::nullopt;
  }

  // The owner is made only after the check above, because INVALID_HANDLE_VALUE is not null and
  // would be closed as if it were a search.
  const std::unique_ptr<void, SearchCloser> closer(search);
  do {
    const std::wstring_view name = found.cFileName;
    // In a do loop, continue goes to the condition, so the next entry is still fetched.
    if (name == L"." || name == L"..") continue;
    entries.push_back({std::wstring(name), factsFrom(found), isLink(found)});
  } while (FindNextFileW(search, &found));
  // The loop ends on an error as well as at the end of the folder. A list cut short by an error is
  // dropped, so callers never take it for the whole.
  if (GetLastError() != ERROR_NO_MORE_FILES) return std::nullopt;
  return entries;
}

bool setModificationTime(std::wstring_view path, std::int64_t seconds) {
  // Backup semantics let a folder be opened as well as a file.
  const HANDLE file = CreateFileW(toSystemPath(path).c_str(), FILE_WRITE_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const UniqueHandle closer(file);
  const FILETIME accessed = toFileTime(currentTime());
  const FILETIME modified = toFileTime(seconds);
  // The null leaves the creation time as it was.
  return SetFileTime(file, nullptr, &accessed, &modified);
}

bool setReadOnly(std::wstring_view path, bool readOnly) {
  constexpr DWORD kReadOnly = FILE_ATTRIBUTE_READONLY;
  const std::wstring file = toSystemPath(path);
  const DWORD before = GetFileAttributesW(file.c_str());
  // The call replaces the whole set of attributes, so the others are read first and written back.
  return before != INVALID_FILE_ATTRIBUTES &&
         SetFileAttributesW(file.c_str(), readOnly ? before | kReadOnly : before & ~kReadOnly);
}

bool createFolder(std::wstring_view path) {
  return CreateDirectoryW(toSystemPath(path).c_str(), nullptr);
}

bool removeFolder(std::wstring_view path) { return RemoveDirectoryW(toSystemPath(path).c_str()); }

bool removeFile(std::wstring_view path) {
  return fileStepAllowed(FileStep::remove, path) && DeleteFileW(toSystemPath(path).c_str());
}

bool recycleFile(std::wstring_view path) {
  // The shell would expand wildcards, take a whole folder, and bypass the bin for a relative path.
  if (path.find_first_of(L"*?") != path.npos || isFolder(path)) return false;
  if (!fileStepAllowed(FileStep::remove, path)) return false;
  auto list = fullPathName(path);
  if (!list) return false;
  // The shell expects a list of names closed by an empty one, so the text needs two nulls: this
  // one and the one that c_str() supplies.
  list->push_back(L'\0');

  SHFILEOPSTRUCTW operation{};
  operation.hwnd = GetDesktopWindow();
  operation.wFunc = FO_DELETE;
  operation.pFrom = list->c_str();
  // The undo flag is what sends the file to the bin. The others keep the shell from asking or
  // showing anything, so a failure appears only in the result.
  operation.fFlags =
      FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT | FOF_RENAMEONCOLLISION;
  return SHFileOperationW(&operation) == 0;
}

bool replaceFile(std::wstring_view from, std::wstring_view to) {
  return moveFile(FileStep::replace, from, to, MOVEFILE_REPLACE_EXISTING);
}

bool renameFile(std::wstring_view from, std::wstring_view to) {
  return moveFile(FileStep::rename, from, to, 0);
}

std::wstring tempFolder() {
  const auto query = [](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); };
  std::wstring folder = queryPath(query).value_or(L"");
  // "C:\Temp\" loses its backslash, but "C:\" keeps it, since "C:" alone means the current folder
  // of that drive.
  if (folder.ends_with(L'\\') && !folder.ends_with(L":\\")) folder.pop_back();
  return folder;
}

std::wstring currentFolder() {
  const auto query = [](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); };
  return queryPath(query).value_or(L"");
}

std::optional<std::wstring> longPathName(std::wstring_view path) {
  // The copy supplies the closing null that a string_view does not promise. The path must exist,
  // or the result is none.
  return queryPath([given = std::wstring(path)](wchar_t* buffer, DWORD size) {
    return GetLongPathNameW(given.c_str(), buffer, size);
  });
}

std::optional<std::wstring> fullPathName(std::wstring_view path) {
  return queryPath([given = std::wstring(path)](wchar_t* buffer, DWORD size) {
    // This call works on the text and the current folder, so the path need not exist.
    return GetFullPathNameW(given.c_str(), size, buffer, nullptr);
  });
}

}  // namespace velmora
