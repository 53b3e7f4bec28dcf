#pragma once

#include "library/filters/filter_field.h"

namespace velmora {

// Orders songs as a list sorted by one of its columns does.
struct SongFieldOrder {
  FilterField field = FilterField::title;
  bool ascending = true;
  // Songs of one album then follow by track, and songs of one artist by album and track.
  bool withSecondKey = true;

  bool operator()(const Song* a, const Song* b) const;
};

}  // namespace velmora
