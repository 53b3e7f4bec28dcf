#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/istring.h"

namespace velmora {

// The localized texts that describe a mix source.
enum class SourceText : std::int32_t {
  oneAlbum = 40132,  // Takes the name.
  severalAlbums = 40133,
  oneArtist = 40134,  // Takes the name.
  severalArtists = 40135,
  defaultTitle = 40136,
  songsLeftOut = 40490,  // Takes "shown/all".
  severalArtistsPlural = 42082,
};

inline std::wstring textOf(SourceText id, std::wstring_view argument = {}) {
  return formatIString(IString(static_cast<std::int32_t>(id)), argument);
}

// How many of a source's songs a sink took.
struct SongTally {
  int shown = 0;
  int inAll = 0;

  // Empty when it took them all.
  std::wstring note() const {
    if (shown >= inAll) return {};
    return textOf(SourceText::songsLeftOut, std::to_wstring(shown) + L"/" + std::to_wstring(inAll));
  }
};

}  // namespace velmora
