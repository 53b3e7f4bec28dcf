#include "processing/jobs/audio_steps.h"

#include <utility>

#include "analysis/analysis_controls.h"
#include "analysis/song/analysis_vector.h"
#include "core/error.h"
#include "core/log.h"

namespace velmora {
namespace {

std::optional<SignalObj> decodeSong(std::wstring_view path, int maxMs) {
  const FileTypeHandler* handler = findFileTypeHandler(path);
  SignalObj signal;
  if (!handler || !handler->loadSignal(signal, path, maxMs)) return std::nullopt;
  return signal;
}

}  // namespace

std::optional<AcousticPrint> generatePrint(std::wstring_view path) {
  auto signal = decodeSong(path, getPrintMaxMs());
  return signal ? computePrint(*signal) : std::nullopt;
}

std::optional<AnalysisValues> generateAnalysis(std::wstring_view path) {
  try {
    if (auto signal = decodeSong(path, kAnalysisMaxMs)) return computeAnalysis(std::move(*signal));
  } catch (const KestravError&) {
    logDebug("Exception generating analysis (1)");
  } catch (...) {
    logDebug("Exception generating analysis (2)");
  }
  return std::nullopt;
}

FileDigests hashUnlessQuitting(std::wstring_view path) {
  try {
    return hashFile(path);
  } catch (const QuickShutdown&) {
    return {};
  }
}

std::unique_ptr<TagSource> openStoredData(std::wstring_view path) {
  return openTagsForFile(path, true);
}

}  // namespace velmora
