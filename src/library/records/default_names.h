#pragma once

#include <string_view>

namespace velmora {

// What stands in for a name that a song's tags do not give.
inline constexpr std::wstring_view kUntitled = L"Untitled";
inline constexpr std::wstring_view kVariousArtists = L"Various Artists";
inline constexpr std::wstring_view kMiscellaneous = L"Miscellaneous";

}  // namespace velmora
