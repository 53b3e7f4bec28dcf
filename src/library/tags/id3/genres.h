#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velmora {

inline constexpr int kNoGenreIndex = -1;

// The genres that an ID3v1 trailer names by their index.
std::span<const std::wstring_view> id3Genres();

// The index of `name`, in any case, or kNoGenreIndex.
int findGenreIndex(std::wstring_view name);

// Resolves the text of a genre frame: "(17)" and "(17)Hard" give "Rock", "(RX)Remix" gives "Remix".
std::wstring normalizeGenre(std::wstring_view frameText);

}  // namespace velmora
