#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

// The log file. Any thread may log; nothing here throws, and a line that cannot be written is lost.

namespace velmora {

// For the `when` of a line; any other value is a time in seconds since 1970.
inline constexpr std::int64_t kLogNoTime = 0;
inline constexpr std::int64_t kLogNow = -1;

inline std::atomic<bool> debugLogEnabled = false;
inline std::atomic<bool> lockTraceEnabled = false;

// Level 1 turns debugLogEnabled on, level 2 lockTraceEnabled too. Nothing is logged while the path
// is empty, as it is at first.
void setLogFile(std::wstring_view path, int level);

// Appends the text as a line. A time stands on a line of its own before it.
void logMessage(std::int64_t when, std::wstring_view text) noexcept;
// The same for ANSI text, but a text that holds a line break gets no further one.
void logMessageNarrow(std::int64_t when, std::string_view text) noexcept;

// A line without a time.
inline void logMessage(std::wstring_view text) noexcept { logMessage(kLogNoTime, text); }
inline void logMessage(std::string_view text) noexcept { logMessageNarrow(kLogNoTime, text); }

// A line without a time, written only while debugLogEnabled is set.
inline void logDebug(std::wstring_view text) noexcept {
  if (debugLogEnabled) logMessage(text);
}
inline void logDebug(std::string_view text) noexcept {
  if (debugLogEnabled) logMessage(text);
}

}  // namespace velmora
