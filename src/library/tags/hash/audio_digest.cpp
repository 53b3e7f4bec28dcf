#include "library/tags/hash/audio_digest.h"

#include <iterator>

namespace velmora {
namespace {

// Irregular: an MPEG-2 frame counts as twice its real length.
std::size_t mpegFrameLength(const MpegFrameHeader& header) {
  return header.frameLengthFor(kMpeg1SamplesPerFrame);
}

}  // namespace

void AudioDigest::update(const Block& buffer, std::size_t count) {
  const std::string_view wholeBuffer(buffer.data(), buffer.size());
  if (carry_ < 0) completeSplitHeader(wholeBuffer);
  if (carry_ < 0) inSync_ = false;

  const std::size_t restOfFrame = carry_ < 0 ? 0 : static_cast<std::size_t>(carry_);
  if (inSync_) sha1_.update(wholeBuffer.substr(0, restOfFrame));
  walkFrames(wholeBuffer.substr(0, count), restOfFrame);
}

std::optional<Sha1Digest> AudioDigest::finish() {
  if (!sawFrame_) return std::nullopt;
  return sha1_.finish();
}

void AudioDigest::completeSplitHeader(std::string_view buffer) {
  const auto kept = static_cast<std::size_t>(-carry_);
  buffer.copy(splitHeader_.data() + kept, kMpegHeaderSize - kept);
  const std::string_view headerBytes(splitHeader_.data(), splitHeader_.size());
  const auto header = mpegFrameHeaderAt(headerBytes, 0);
  if (!header) return;

  sawFrame_ = inSync_ = true;
  const std::size_t restOfFrame = mpegFrameLength(*header) - kept;
  carry_ = static_cast<std::ptrdiff_t>(restOfFrame);
  sha1_.update(headerBytes.substr(0, kept));
  // Irregular: update() hashes these bytes a second time.
  sha1_.update(buffer.substr(0, restOfFrame));
}

void AudioDigest::walkFrames(std::string_view block, std::size_t position) {
  while (position < block.size()) {
    // Irregular: a header with only three of its bytes in this block is missed.
    const auto header = mpegFrameHeaderAt(block, position);
    inSync_ = header.has_value();
    if (!header) {
      ++position;
      continue;
    }

    sawFrame_ = true;
    const std::size_t end = position + mpegFrameLength(*header);
    const std::ptrdiff_t overhang = static_cast<std::ptrdiff_t>(end) - std::ssize(block);
    const bool reachesEnd = overhang > -3;
    if (reachesEnd) carry_ = overhang;
    if (reachesEnd && overhang < 0) {
      // Irregular: a frame that only one or two bytes follow is not hashed.
      block.copy(splitHeader_.data(), kMpegHeaderSize, end);
      return;
    }
    sha1_.update(block.substr(position, end - position));
    position = end;
  }
}

}  // namespace velmora
