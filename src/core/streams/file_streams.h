#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/streams/data_input.h"
#include "core/streams/data_output.h"
#include "platform/file.h"

namespace velmora {

// Reads a file through a buffer. Running out fails the stream with "Too few bytes".
class FileDataInput final : public DataInput {
 public:
  FileDataInput() = default;

  [[nodiscard]] bool open(std::wstring_view path);
  void close();

 private:
  std::span<const std::uint8_t> nextWindow() override;
  std::uint64_t bytesBeyondWindow() const override { return unread_; }
  void onShortRead() override;

  File file_;
  std::vector<std::uint8_t> buffer_;
  std::uint64_t unread_ = 0;
};

// Writes a file through a buffer. The first failed write is logged and all later ones are skipped.
// The destructor writes nothing: call close(), then ask writeFailed().
class FileDataOutput final : public DataOutput {
 public:
  FileDataOutput() = default;

  // By default an existing file is written over from its start, but not shortened.
  [[nodiscard]] bool open(std::wstring_view path, FileMode mode = FileMode::openOrCreate);
  // Returns once everything written so far has reached the disk, or writeFailed() is set.
  void flushToDisk();
  void close();
  bool writeFailed() const { return writeFailed_; }

 private:
  std::span<std::uint8_t> nextWindow() override;
  void writeBuffered();
  void writeBlock(std::span<const std::uint8_t> bytes);

  File file_;
  std::vector<std::uint8_t> buffer_;
  bool writeFailed_ = false;
};

}  // namespace velmora
