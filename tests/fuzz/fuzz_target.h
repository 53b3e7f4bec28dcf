#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

using Seeds = std::vector<std::string>;

// One door through which outside bytes come in.
struct FuzzTarget {
  std::string_view name;
  // Takes any bytes. A crash, a hang, an outsized allocation or an exception is a finding.
  void (*run)(std::string_view input);
  // Well-formed inputs for the search to start from.
  Seeds (*makeSeeds)();
  std::size_t maxInputSize;
};

extern const FuzzTarget kAudioDigestTarget, kCacheTarget, kExpressionTarget, kHttpReplyTarget,
    kMp3TagsTarget, kPcmTarget, kRecipeTarget, kServerReplyTarget, kTagDataTarget,
    kWaveSamplesTarget, kWaveTagsTarget;

std::span<const FuzzTarget* const> fuzzTargets();

// States what must hold whatever the input is.
inline void require(bool holds, std::string_view otherwise) {
  if (!holds) throw std::logic_error(std::string(otherwise));
}

// Writes a file into a folder that lasts as long as the process, and returns its path.
std::wstring scratchFile(std::wstring_view name, std::string_view content);

// The contents of the code blocks marked `language` on a page of docs/.
Seeds documentedExamples(std::wstring_view page, std::string_view language);

}  // namespace velmora
