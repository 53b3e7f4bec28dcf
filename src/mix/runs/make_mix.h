#pragma once

#include <cstddef>
#include <span>

#include "library/library.h"
#include "mix/runs/mix_request.h"
#include "mix/sources/current_mix.h"

// Mixes from seeds. The caller holds the library's guard for reading. Given `remember`, the result
// becomes the current mix.

namespace velmora {

// More seeds than this would only blur a mix; this many are drawn from them.
inline constexpr std::size_t kMostSeeds = 4;

// The seeds are analysed songs.
Songs makeMixFromSongs(const Library& library, SongSpan seeds, const MixRequest& request,
                       CurrentMix* remember = nullptr);

// Seeded with a few songs of the pool, and led by their style.
Songs makeMixFromSongPool(const Library& library, SongSpan pool, MixRequest request);

// The pool is their analysed, selected songs. When it is empty there is no mix, and none is
// remembered.
Songs makeMixFromAlbums(const Library& library, std::span<Album* const> albums,
                        const MixRequest& request, CurrentMix* remember = nullptr);
Songs makeMixFromArtists(const Library& library, std::span<Artist* const> artists,
                         const MixRequest& request, CurrentMix* remember = nullptr);
Songs makeMixFromGenres(const Library& library, std::span<Genre* const> genres,
                        const MixRequest& request, CurrentMix* remember = nullptr);

// Rebuilds the songs of `mix` with its edits applied; none when its seeds have left the library.
void remixCurrentMix(const Library& library, BySongs& mix, int variety, const MixRules& rules);

}  // namespace velmora
