#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "analysis/fingerprint/compute_print.h"
#include "library/records/analysis_values.h"
#include "library/tags/handler_registry.h"
#include "library/tags/hash/file_digests.h"
#include "platform/file_system.h"

namespace velmora {

// The print of a song file. None when no handler decodes it, or it is too short. What the analysis
// throws passes on.
std::optional<AcousticPrint> generatePrint(std::wstring_view path);

// The analysis values of a song file's first ten minutes. None on any failure, and after a stop.
std::optional<AnalysisValues> generateAnalysis(std::wstring_view path);

// As hashFile, but a quick shutdown gives no digests instead of an exception.
FileDigests hashUnlessQuitting(std::wstring_view path);

// The tags of a song file, if it has any; its audio stream is not looked at.
std::unique_ptr<TagSource> openStoredData(std::wstring_view path);

// All that the jobs do with a song's file. They call these without holding any lock.
struct AudioSteps {
  template <typename Result>
  using Step = std::function<Result(std::wstring_view path)>;

  Step<FileDigests> hash = hashUnlessQuitting;
  Step<std::unique_ptr<TagSource>> openTags = openStoredData;
  Step<std::optional<AcousticPrint>> print = generatePrint;
  Step<std::optional<AnalysisValues>> analyse = generateAnalysis;
  Step<bool> exists = pathExists;
};

}  // namespace velmora
