#pragma once

namespace velmora {

class Song;

// Chooses songs. Wherever one is optional, null accepts them all.
class SongSelector {
 public:
  virtual ~SongSelector() = default;

  virtual bool matchesSong(const Song& song) const = 0;
};

inline bool isSelected(const SongSelector* selector, const Song& song) {
  return !selector || selector->matchesSong(song);
}

}  // namespace velmora
