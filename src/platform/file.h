#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace velmora {

enum class FileMode {
  read,          // An existing file, for reading.
  readWrite,     // An existing file, for reading and writing.
  openOrCreate,  // As readWrite, made when missing; old content stays.
  create,        // As readWrite, made when missing; old content is dropped.
  createNew,     // As readWrite, but only if nothing has that name yet.
  append,        // Made when missing; every write goes to the end in one piece.
};

// An open binary file. Unbuffered: each call is a system call. Nothing here throws, and every
// operation on a closed file fails. Other programs may read, write, rename or delete it meanwhile.
class File {
 public:
  File() = default;
  // Test the result with isOpen(). A folder does not open.
  File(std::wstring_view path, FileMode mode);
  File(File&& other) noexcept : handle_(std::exchange(other.handle_, kClosed)) {}
  File& operator=(File&& other) noexcept {
    if (this != &other) {
      close();
      handle_ = std::exchange(other.handle_, kClosed);
    }
    return *this;
  }
  ~File() { close(); }

  bool isOpen() const { return handle_ != kClosed; }
  explicit operator bool() const { return isOpen(); }
  // False when the system reports that written data was lost.
  bool close();

  // The number of bytes read: short only at the end of the file or on an error.
  std::size_t read(std::span<std::uint8_t> buffer);
  // The number of bytes written: short only on an error.
  std::size_t write(std::span<const std::uint8_t> bytes);
  [[nodiscard]] bool writeAll(std::span<const std::uint8_t> bytes) {
    return write(bytes) == bytes.size();
  }

  // Moves to an offset from the start, which may lie beyond the end.
  bool seek(std::int64_t offset);
  std::optional<std::int64_t> position() const;
  std::optional<std::int64_t> size() const;
  // Cuts or extends the file; the position stays.
  bool truncate(std::int64_t size);
  // Returns once everything written has reached the disk.
  bool flushToDisk();

  // The system's number for the open file, for diagnostics.
  std::intptr_t descriptor() const { return handle_; }

 private:
  static constexpr std::intptr_t kClosed = -1;

  std::intptr_t handle_ = kClosed;
};

// The system's number for this thread's last failure, for diagnostics.
int lastSystemError();

}  // namespace velmora
