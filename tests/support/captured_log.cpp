/*
 * Sends the log to a file in a temporary folder; destruction turns it off instead of restoring
 * earlier settings, so captures do not nest.
 */
#include "support/captured_log.h"

#include "core/log.h"
#include "platform/file_system.h"
#include "support/test_files.h"

namespace velmora {
namespace {

constexpr std::wstring_view kLogName = L"log.txt";

}  // namespace

CapturedLog::CapturedLog(int level) { setLogFile(folder_.path(kLogName), level); }

CapturedLog::~CapturedLog() { setLogFile({}, 0); }

std::string CapturedLog::text() const {
  const std::wstring path = folder_.path(kLogName);
  // A log that was never written reads as empty text.
  std::string text = pathExists(path) ? readTextFile(path) : "";
  std::erase(text, '\r');
  return text;
}

}  // namespace velmora
