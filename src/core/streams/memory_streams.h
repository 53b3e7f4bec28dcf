#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/streams/data_input.h"
#include "core/streams/data_output.h"

namespace velmora {

// Reads bytes that the caller keeps alive. Running out sets ranShort(), but not failed().
class MemoryDataInput final : public DataInput {
 public:
  explicit MemoryDataInput(std::span<const std::uint8_t> bytes) : DataInput(bytes) {}
  explicit MemoryDataInput(std::vector<std::uint8_t>&&) = delete;
};

class MemoryDataOutput final : public DataOutput {
 public:
  MemoryDataOutput() = default;

  // What has been written; valid until the next write.
  std::span<const std::uint8_t> bytes() const { return {buffer_.data(), size()}; }
  std::size_t size() const { return buffer_.size() - room(); }
  // Hands over what has been written and starts afresh.
  std::vector<std::uint8_t> takeBytes();

 private:
  std::span<std::uint8_t> nextWindow() override;

  std::vector<std::uint8_t> buffer_;
};

}  // namespace velmora
