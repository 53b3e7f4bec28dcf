/*
 * Serves a song file from memory and adds up the bytes handed out, so that a test can tell how
 * much a reader fetched; a range read twice counts twice.
 */
#pragma once

#include <string_view>

#include "library/tags/file/byte_source.h"

namespace velmora {

// A song file in memory, which the caller keeps alive.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}

  std::uint64_t size() const override { return bytes_.size(); }
  std::size_t readSome(std::uint64_t offset, std::span<char> buffer) override {
    const std::size_t count = bytes_.readSome(offset, buffer);
    bytesRead_ += count;
    return count;
  }

  std::uint64_t bytesRead() const { return bytesRead_; }

 private:
  MemoryBytes bytes_;
  std::uint64_t bytesRead_ = 0;
};

}  // namespace velmora
