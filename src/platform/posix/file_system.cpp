/*
 * Looks up, lists and changes files and folders through POSIX calls. Paths arrive in the program's
 * wide form, pass through toNativePath before the system sees them, and names or folders that the
 * system supplies return through fromNativePath. Single lookups and folder listings both build
 * their result in factsFrom, so they agree on what is a folder, read-only or hidden. Removing,
 * replacing and renaming a file ask fileStepAllowed first, and a refusal leaves the disk
 * untouched.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/file_step_observer.h"
#include "platform/posix/native_path.h"

namespace velmora {
namespace {

struct FolderCloser {
  void operator()(DIR* folder) const { ::closedir(folder); }
};

FileFacts factsFrom(const struct stat& status, std::string_view path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name is taken whole;
  // "/a/.b" gives ".b".
  const std::string_view name = path.substr(path.rfind('/') + 1);
  const bool folder = S_ISDIR(status.st_mode);
  // A folder has size 0 here, whatever the system reports. Read-only means that the owner's write
  // bit is off, the same bit that setReadOnly changes.
  return {.size = folder ? 0 : status.st_size,
          .modified = status.st_mtime,
          .created = status.st_ctime,
          .isFolder = folder,
          .isReadOnly = (status.st_mode & S_IWUSR) == 0,
          .isHidden = name.starts_with('.')};
}

// A link is described by what it points at, if that is there.
std::optional<FolderEntry> describeEntry(DIR* folder, const char* name) {
  struct stat status {};
  // This call looks at the entry itself, to tell a link from its target. For a link the next call
  // overwrites the status with the target's, and fails if the target is gone.
  if (::fstatat(::dirfd(folder), name, &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  const bool isLink = S_ISLNK(status.st_mode);
  if (isLink && ::fstatat(::dirfd(folder), name, &status, 0) != 0) return std::nullopt;
  return FolderEntry{fromNativePath(name), factsFrom(status, name), isLink};
}

std::wstring folderText(const std::filesystem::path& folder) {
  // A trailing slash leaves an empty file name, so "/tmp/" is cut to "/tmp". The root stays "/",
  // which is its own parent.
  return fromNativePath((folder.has_filename() ? folder : folder.parent_path()).native());
}

}  // namespace

std::optional<FileFacts> fileFacts(std::wstring_view path) {
  const std::string native = toNativePath(path);
  struct stat status {};
  if (::stat(native.c_str(), &status) != 0) return std::nullopt;
  return factsFrom(status, native);
}

std::optional<std::vector<FolderEntry>> listFolder(std::wstring_view folder) {
  const std::unique_ptr<DIR, FolderCloser> listing(::opendir(toNativePath(folder).c_str()));
  if (!listing) return std::nullopt;
  std::vector<FolderEntry> entries;
  while (const dirent* found = ::readdir(listing.get())) {
    const std::string_view name = found->d_name;
    if (name == "." || name == "..") continue;
    // An entry that cannot be described, such as one deleted since readdir saw it, is left out
    // without failing the whole listing.
    if (auto entry = describeEntry(listing.get(), found->d_name)) {
      entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

bool setModificationTime(std::wstring_view path, std::int64_t seconds) {
  // UTIME_NOW sets the access time to the present, and the 0 beside it is ignored.
  const timespec accessAndModification[] = {{0, UTIME_NOW}, {seconds, 0}};
  return ::utimensat(AT_FDCWD, toNativePath(path).c_str(), accessAndModification, 0) == 0;
}

bool setReadOnly(std::wstring_view path, bool readOnly) {
  using std::filesystem::perm_options;
  std::error_code error;
  std::filesystem::permissions(toNativePath(path), std::filesystem::perms::owner_write,
                               readOnly ? perm_options::remove : perm_options::add, error);
  return !error;
}

bool createFolder(std::wstring_view path) { return ::mkdir(toNativePath(path).c_str(), 0777) == 0; }

bool removeFolder(std::wstring_view path) { return ::rmdir(toNativePath(path).c_str()) == 0; }

bool removeFile(std::wstring_view path) {
  return fileStepAllowed(FileStep::remove, path) && ::unlink(toNativePath(path).c_str()) == 0;
}

bool recycleFile(std::wstring_view path) { return removeFile(path); }

bool replaceFile(std::wstring_view from, std::wstring_view to) {
  return fileStepAllowed(FileStep::replace, to) &&
         std::rename(toNativePath(from).c_str(), toNativePath(to).c_str()) == 0;
}

// Unlike a rename, a link refuses a name that is taken.
bool renameFile(std::wstring_view from, std::wstring_view to) {
  const std::string source = toNativePath(from);
  // The old name goes only after the new one exists, so the file is never without a name.
  return fileStepAllowed(FileStep::rename, to) &&
         ::link(source.c_str(), toNativePath(to).c_str()) == 0 && ::unlink(source.c_str()) == 0;
}

std::wstring tempFolder() {
  std::error_code ignored;
  return folderText(std::filesystem::temp_directory_path(ignored));
}

std::wstring currentFolder() {
  std::error_code ignored;
  return folderText(std::filesystem::current_path(ignored));
}

std::optional<std::wstring> longPathName(std::wstring_view path) {
  if (!pathExists(path)) return std::nullopt;
  return std::wstring(path);
}

// A path with a drive or a server means nothing here, but stays the absolute path it is on Windows.
std::optional<std::wstring> fullPathName(std::wstring_view path) {
  if (path.empty()) return std::nullopt;
  std::string native = toNativePath(path);
  if (native.starts_with("//")) return fromNativePath(native);
  const bool hasDrive = native.size() > 1 && native[1] == ':';
  if (!hasDrive && !native.starts_with('/')) native = toNativePath(currentFolder()) + '/' + native;
  return fromNativePath(std::filesystem::path(native).lexically_normal().native());
}

}  // namespace velmora
