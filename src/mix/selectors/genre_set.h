#pragma once

#include <vector>

#include "library/library.h"

namespace velmora {

// Selects by genre. While it holds no genre, it selects everything that it does not skip.
class GenreSet : public SongSelector {
 public:
  // Skips what the library's view filter hides.
  bool skipExcluded = true;

  virtual bool matchesAlbum(const Album& album) const;
  virtual bool matchesArtist(const Artist& artist) const;
  bool matchesSong(const Song& song) const override;
  virtual bool contains(const Genre& genre) const;

  virtual void setGenres(std::vector<const Genre*> genres);
  void clear();
  // The tests go on answering as before until rebuild().
  void remove(const Genre& genre);
  // Also needed after the library has removed a genre, which moves the indexes.
  void rebuild();

 private:
  bool holds(const Genre* genre) const;

  std::vector<const Genre*> genres_;
  std::vector<bool> byIndex_;
};

}  // namespace velmora
