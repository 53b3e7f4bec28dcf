#pragma once

#include <span>

#include "mix/selectors/genre_set.h"
#include "mix/song_lists.h"

namespace velmora {

// Each sets the receiver's genres to those of the songs concerned, in the order first met.
void collectGenres(GenreSet& receiver, SongSpan songs);
void collectGenres(GenreSet& receiver, std::span<Artist* const> artists);
void collectGenres(GenreSet& receiver, std::span<Album* const> albums);
void collectGenres(GenreSet& receiver, const Song& song);
void collectGenres(GenreSet& receiver, const Artist& artist);
void collectGenres(GenreSet& receiver, const Album& album);

}  // namespace velmora
