#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace velmora::standin {

// Hears of the files made, renamed or written in a folder from the moment it is built.
class FileWatch {
 public:
  explicit FileWatch(const std::string& folder);
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;
  ~FileWatch();

  // Returns true as soon as a file whose name starts with `prefix` has changed, false when
  // `process` ends first.
  bool waitForChange(std::wstring_view prefix, HANDLE process);

 private:
  void listen();

  HANDLE folder_;
  OVERLAPPED pending_{};
  alignas(DWORD) char notices_[16384];
};

}  // namespace velmora::standin
