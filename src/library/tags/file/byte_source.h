#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file.h"

namespace velmora {

// The bytes of a song file, read at any position.
class ByteSource {
 public:
  virtual ~ByteSource() = default;

  virtual std::uint64_t size() const = 0;

  // Fills `buffer` from `offset` on and returns how much of it; less at the end or on an error.
  virtual std::size_t readSome(std::uint64_t offset, std::span<char> buffer) = 0;

  // Exactly `count` bytes, or none. Nothing is allocated for a range that the source does not have.
  std::optional<std::string> read(std::uint64_t offset, std::uint64_t count);
};

// Bytes in memory, which the caller keeps alive.
class MemoryBytes final : public ByteSource {
 public:
  explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}

  std::uint64_t size() const override { return bytes_.size(); }
  std::size_t readSome(std::uint64_t offset, std::span<char> buffer) override;

 private:
  std::string_view bytes_;
};

class FileSource final : public ByteSource {
 public:
  // None when the file cannot be opened or measured.
  static std::optional<FileSource> open(std::wstring_view path, FileMode mode = FileMode::read);

  std::uint64_t size() const override { return size_; }
  std::size_t readSome(std::uint64_t offset, std::span<char> buffer) override;

  File& file() { return file_; }

 private:
  FileSource(File file, std::uint64_t size) : file_(std::move(file)), size_(size) {}

  File file_;
  std::uint64_t size_;
};

}  // namespace velmora
