#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "library/tags/file/byte_source.h"
#include "library/tags/id3/id3_values.h"

namespace velmora {

// The last 128 bytes of an MP3 file, when they begin with "TAG".
class ID3v1Trailer {
 public:
  static constexpr std::uint64_t kSize = 128;

  // None when the file has none that begins at or after `earliest`.
  static std::optional<ID3v1Trailer> read(ByteSource& file, std::uint64_t earliest);

  // 1 when it has room for a track number, else 0.
  int minorVersion() const;

  // Gives its values to the fields that are still empty, and tells which those were.
  PerFrameKind<bool> fill(ID3Values& values) const;

  // Its bytes with the new values. Only plain ASCII is ever written, so a field that was not
  // `changed` stays as it is when it holds its value already or could not hold it.
  std::string rewritten(const ID3Values& values, const PerFrameKind<bool>& changed) const;

 private:
  explicit ID3v1Trailer(std::string bytes) : bytes_(std::move(bytes)) {}

  std::string bytes_;
};

}  // namespace velmora
