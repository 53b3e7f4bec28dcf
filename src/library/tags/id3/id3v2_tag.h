#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "library/tags/file/byte_source.h"

namespace velmora {

inline constexpr std::string_view kID3v2Mark = "ID3";
inline constexpr std::size_t kID3v2HeaderSize = 10;

// The shape of a frame header in one version of ID3v2: the id, the size, then any flags.
struct FrameHeaderShape {
  explicit FrameHeaderShape(int version)
      : idSize(version < 3 ? 3 : 4), flagsSize(version < 3 ? 0 : 2), syncsafe(version == 4) {}

  std::size_t size() const { return 2 * idSize + flagsSize; }

  std::size_t idSize;  // also that of the size field
  std::size_t flagsSize;
  bool syncsafe;  // the size has seven bits in each byte
};

// A view of one frame of a tag.
struct ID3Frame {
  std::size_t offset = 0;  // in the body of the tag
  std::string_view id;
  std::uint16_t flags = 0;
  std::string_view body;
};

// An ID3v2.2, 2.3 or 2.4 tag as it lies in a file. Unsynchronisation is not undone.
class ID3v2Tag {
 public:
  // None when no tag begins at `offset`, it overruns the file, or its version or flags are unknown
  // to us (as the footer is).
  static std::optional<ID3v2Tag> read(ByteSource& file, std::uint64_t offset);
  // The same for a whole tag held in memory; none also when `bytes` do not end with it.
  static std::optional<ID3v2Tag> fromBytes(std::string_view bytes);

  std::uint64_t offset() const { return offset_; }
  std::uint64_t end() const { return offset_ + kID3v2HeaderSize + body_.size(); }
  int version() const { return version_; }
  std::uint8_t revision() const { return revision_; }
  // The flags of the header but those that describe how the body is stored.
  std::uint8_t contentFlags() const;
  std::size_t bodySize() const { return body_.size(); }

  // Visits the frames in order, until the padding or a frame that overruns the tag. Returns the
  // offset in the body at which that was.
  std::size_t forEachFrame(const std::function<void(const ID3Frame&)>& visit) const;

  // Whether a tag made of the same frames would say all that this one says.
  bool canBeRebuilt() const;

  bool isReadOnly(const ID3Frame& frame) const;
  // Compressed, encrypted or otherwise not laid out as its id says.
  bool isTransformed(const ID3Frame& frame) const;

 private:
  ID3v2Tag() = default;

  std::size_t firstFrameOffset() const;
  std::uint32_t frameSize(std::size_t frameOffset) const;
  bool isKnownIdAt(std::uint64_t offset) const;

  std::uint64_t offset_ = 0;
  int version_ = 0;
  std::uint8_t revision_ = 0;
  std::uint8_t flags_ = 0;
  std::string body_;
};

// The first tag that begins at or after `offset`.
std::optional<ID3v2Tag> findEmbeddedID3(ByteSource& file, std::uint64_t offset);

}  // namespace velmora
