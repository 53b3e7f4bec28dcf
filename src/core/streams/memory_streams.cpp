#include "core/streams/memory_streams.h"

#include <algorithm>
#include <utility>

namespace velmora {

std::vector<std::uint8_t> MemoryDataOutput::takeBytes() {
  buffer_.resize(size());
  setWindow({});
  return std::exchange(buffer_, {});
}

std::span<std::uint8_t> MemoryDataOutput::nextWindow() {
  constexpr std::size_t kFirstSize = 256;
  const std::size_t written = buffer_.size();
  buffer_.resize(std::max(2 * written, kFirstSize));
  return std::span(buffer_).subspan(written);
}

}  // namespace velmora
