#include "core/log.h"

#include <array>
#include <mutex>
#include <string>

#include "core/bytes.h"
#include "core/text/encoding.h"
#include "core/text/format.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "platform/locale.h"

namespace velmora {
namespace {

// Apart from the LogFile, so that it can still be asked once that has been destroyed at unload.
constinit std::atomic<bool> loggingAllowed = false;

class LogFile {
 public:
  ~LogFile() { loggingAllowed = false; }

  void setPath(std::wstring_view path) {
    const std::scoped_lock lock(mutex_);
    path_ = path;
    loggingAllowed = !path_.empty();
  }

  // The file is open for one entry only, so it is complete whenever the process ends.
  void append(std::string_view entry) {
    const std::scoped_lock lock(mutex_);
    File(path_, FileMode::append).write(asBytes(entry));
  }

 private:
  std::mutex mutex_;
  std::wstring path_;
};

LogFile& logFile() {
  static LogFile file;
  return file;
}

// As in "Thu Jan  1 00:00:01 1970", whatever the locale.
std::string timeText(std::int64_t seconds) {
  constexpr std::array kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr std::array kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const auto time = localTime(seconds);
  if (!time) return std::to_string(seconds);
  return formatText("%s %s %2d %02d:%02d:%02d %d", kDays.at(time->tm_wday),
                    kMonths.at(time->tm_mon), time->tm_mday, time->tm_hour, time->tm_min,
                    time->tm_sec, time->tm_year + 1900);
}

std::string withSystemLineBreaks(std::string_view text) {
  std::string result;
  for (const char c : text) result += c == '\n' ? lineBreak() : std::string_view(&c, 1);
  return result;
}

template <typename MakeText>
void logEntry(std::int64_t when, MakeText makeText) noexcept {
  if (!loggingAllowed) return;
  try {
    const std::string heading =
        when == kLogNoTime ? "" : timeText(when < 0 ? currentTime() : when) + "\n ";
    logFile().append(withSystemLineBreaks(heading + makeText()));
  } catch (...) {
    // Memory has run out, and there is nowhere else to say so.
  }
}

}  // namespace

void setLogFile(std::wstring_view path, int level) {
  logFile().setPath(path);
  debugLogEnabled = level >= 1;
  lockTraceEnabled = level >= 2;
}

void logMessage(std::int64_t when, std::wstring_view text) noexcept {
  logEntry(when, [&] { return wideToMultiByte(text) + '\n'; });
}

void logMessageNarrow(std::int64_t when, std::string_view text) noexcept {
  logEntry(when, [&] { return std::string(text) + (text.find('\n') == text.npos ? "\n" : ""); });
}

}  // namespace velmora
