#pragma once

#include <string_view>

namespace velmora {

// The steps by which the process changes the bytes of a file or its name.
enum class FileStep { open, write, truncate, flushToDisk, remove, rename, replace };

// Hears of each such step before it is taken, on the thread that takes it, and may refuse it: the
// step then fails as on a broken disk, and changes nothing. It lets a test look at the disk between
// any two steps, or fail each in turn. Opening for reading and reading are no steps, so an observer
// may read files.
class FileStepObserver {
 public:
  // `path` is the file's, or for a rename or a replace the name that it takes; empty for a step on
  // a file that is open already.
  virtual bool allow(FileStep step, std::wstring_view path) = 0;

 protected:
  ~FileStepObserver() = default;
};

// Makes `observer` the process's one while it lives, and then puts the former one back. Every step
// of every thread comes to it, so it must outlive them.
class ObservedFileSteps {
 public:
  explicit ObservedFileSteps(FileStepObserver& observer);
  ~ObservedFileSteps();
  ObservedFileSteps(const ObservedFileSteps&) = delete;
  ObservedFileSteps& operator=(const ObservedFileSteps&) = delete;

 private:
  FileStepObserver* former_;
};

// What the file operations of the platform ask first; true when no observer is installed.
bool fileStepAllowed(FileStep step, std::wstring_view path = {});

}  // namespace velmora
