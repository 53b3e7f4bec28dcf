/*
 * Lists the fuzz targets and gives them what they share: a place on disk for their input and seeds
 * cut from the documentation.
 */
#include "fuzz/fuzz_target.h"

#include "core/text/encoding.h"
#include "support/project_folders.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {

std::span<const FuzzTarget* const> fuzzTargets() {
  // Static, so the span handed out stays valid after the call.
  static constexpr const FuzzTarget* kTargets[] = {
      &kCacheTarget,       &kMp3TagsTarget, &kWaveTagsTarget,    &kWaveSamplesTarget,
      &kAudioDigestTarget, &kTagDataTarget, &kServerReplyTarget, &kHttpReplyTarget,
      &kExpressionTarget,  &kRecipeTarget,  &kPcmTarget};
  return kTargets;
}

std::wstring scratchFile(std::wstring_view name, std::string_view content) {
  // One folder serves the whole process, so the same name gives the same path on every call.
  static const TempDir folder;
  std::wstring path = folder.path(name);
  writeFile(path, content);
  return path;
}

Seeds documentedExamples(std::wstring_view page, std::string_view language) {
  const std::string text = readTextFile((utf8ToWide(kSourceFolder) + L"/docs/").append(page));
  const std::string opening = "```" + std::string(language) + '\n';
  Seeds blocks;
  for (std::size_t at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
    at += opening.size();
    // Without a closing fence the length is so large that substr takes everything up to the end of
    // the page.
    blocks.push_back(text.substr(at, text.find("```", at) - at));
  }
  return blocks;
}

}  // namespace velmora
