#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velmora::standin {

struct StreamFormat {
  int sampleRate = 0;
  int channels = 0;

  bool operator==(const StreamFormat&) const = default;
};

struct Mp3Frame {
  StreamFormat format;
  int bitrate = 0;
  std::span<const std::uint8_t> bytes;
};

// Cuts the bytes of a file, in whatever blocks they come, into Layer III frames of one format. Tags
// and other litter are passed over.
class FrameSplitter {
 public:
  void append(std::span<const std::uint8_t> block);
  // None until more is appended. The frame lasts until then.
  std::optional<Mp3Frame> next();

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;  // beyond the bytes while inside a long tag
  std::optional<StreamFormat> format_;
  bool inStep_ = false;
};

}  // namespace velmora::standin
