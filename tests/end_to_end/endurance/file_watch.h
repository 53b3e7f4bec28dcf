#pragma once

#include <windows.h>

#include <string>

namespace velmora::standin {

// Hears of the files made in a folder from the moment it is built.
class FileWatch {
 public:
  explicit FileWatch(const std::string& folder);
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;
  ~FileWatch();

  // Returns true as soon as a file of this name has been made for the `count`th time since the
  // watch began, false when `process` ends first.
  bool waitForMade(const std::wstring& name, int count, HANDLE process);

 private:
  void listen();

  HANDLE folder_;
  OVERLAPPED pending_{};
  alignas(DWORD) char notices_[16384];
};

}  // namespace velmora::standin
