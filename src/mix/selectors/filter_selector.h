#pragma once

#include <memory>
#include <string_view>

#include "mix/selectors/genre_set.h"

namespace velmora {

// A genre set narrowed to one genre, to what a song filter accepts, or to what another set accepts.
// It skips nothing as hidden. Whatever it is given must outlive it.
class FilterSelector final : public GenreSet {
 public:
  FilterSelector(const Library& library, const SongFilter* filter,
                 const GenreSet* nested = nullptr);
  // The genre takes the place of whatever setGenres() is told.
  FilterSelector(const Library& library, const SongFilter* filter, const Genre& genre);

  // An album or an artist matches through any of its songs.
  bool matchesAlbum(const Album& album) const override;
  bool matchesArtist(const Artist& artist) const override;
  bool matchesSong(const Song& song) const override;
  bool contains(const Genre& genre) const override;
  void setGenres(std::vector<const Genre*> genres) override;

 private:
  bool usesGenreList() const { return useGenreSet_ && !genre_; }

  const Library& library_;
  const SongFilter* filter_;
  const Genre* genre_ = nullptr;
  const GenreSet* nested_;
  bool useGenreSet_ = false;
};

// For the library's song filter of that name, else for its genre of that name, else null.
std::unique_ptr<FilterSelector> makeFilterSelector(const Library& library, std::wstring_view name);

}  // namespace velmora
