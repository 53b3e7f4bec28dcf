#pragma once

#include <string_view>

namespace velmora {

inline constexpr std::string_view kRequestHeading = "*** REQUEST ***";
inline constexpr std::string_view kResponseHeading = "*** RESPONSE ***";

// Appends the text as a line to "connection.txt" in the current folder, with any proxy credentials
// in it masked. Callers do so only while ServerSettings::trafficLog is on.
void dumpTraffic(std::string_view text);

inline void dumpTraffic(std::string_view heading, std::string_view text) {
  dumpTraffic(heading);
  dumpTraffic(text);
}

}  // namespace velmora
