#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A new empty folder, removed with all that is in it at the end of the scope.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  // The folder, or a name in it, as the program writes paths: wide, with backslashes.
  const std::wstring& path() const { return path_; }
  std::wstring path(std::wstring_view name) const;

  // The same for outside tools on POSIX: UTF-8, with slashes.
  std::string nativePath(std::wstring_view name = {}) const;

 private:
  std::wstring path_;
};

}  // namespace velmora
