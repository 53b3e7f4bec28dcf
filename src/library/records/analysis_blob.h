#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "library/records/analysis_values.h"

namespace velmora {

// Analysis values as they travel outside the library: in a file's tag, or in a web address.
struct AnalysisBlob {
  bool processed = false;
  std::int32_t serverValue = 0;
  AnalysisValues values{};
  // The sound of the song's album or artist. It is written for others; we never read it.
  std::optional<AnalysisValues> groupValues;

  std::string toBase64() const;
  // None for a length or version that no release has written.
  static std::optional<AnalysisBlob> fromBase64(std::string_view text);
};

}  // namespace velmora
