#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "library/tags/hash/sha1.h"
#include "library/tags/mpeg/frame_header.h"

namespace velmora {

// The digest of the MPEG frames of a file, without its tags.
//
// Digests are stored in libraries and on the lookup server, so the walk can never change: not its
// block size, and none of the irregular cases that the implementation points out.
class AudioDigest {
 public:
  static constexpr std::size_t kBlockSize = 8192;
  using Block = std::array<char, kBlockSize>;

  // Takes the next `count` bytes of the file. The caller reuses one buffer for every block: a frame
  // that is cut short by the end of the file is hashed with the stale bytes behind it.
  void update(const Block& buffer, std::size_t count);

  // None when there was no frame.
  std::optional<Sha1Digest> finish();

 private:
  void completeSplitHeader(std::string_view buffer);
  void walkFrames(std::string_view block, std::size_t position);

  Sha1 sha1_;
  // Where the last frame that reached the end of its block ends, counted from the start of the
  // next block. When negative, that many bytes of the following header wait in `splitHeader_`.
  // Irregular: a block without such a frame leaves it as it was.
  std::ptrdiff_t carry_ = 0;
  std::array<char, kMpegHeaderSize> splitHeader_{};
  bool inSync_ = false;
  bool sawFrame_ = false;
};

}  // namespace velmora
