/*
 * Compares songs for sorting and matching, mostly through a chain of keys in which a later key
 * counts only when the earlier ones are equal.
 */
#include "library/records/song_order.h"

#include "core/text/no_case.h"
#include "library/records/album.h"
#include "library/records/artist.h"
#include "library/records/name_order.h"
#include "library/records/song.h"

namespace velmora {

bool lessByLocation(const Song* a, const Song* b) {
  // Zero means equal and falls through to the next key. Two equal songs give false both ways,
  // which standard sorting requires.
  if (const int order = compareNoCase(a->fileName(), b->fileName())) return order < 0;
  return compareNoCase(a->folder(), b->folder()) < 0;
}

bool songLess(const Song* a, const Song* b) {
  if (const int order = compareNames(nameOf(a->artist()), nameOf(b->artist()))) return order < 0;
  if (const int order = compareNames(nameOf(a->album()), nameOf(b->album()))) return order < 0;
  if (const int order = compareNames(a->title(), b->title())) return order < 0;
  return compareNames(a->folder(), b->folder()) < 0;
}

bool lessBySortTitle(const Song* a, const Song* b) {
  if (const int order = compareNames(a->getSortTitle(), b->getSortTitle())) return order < 0;
  return compareNames(a->title(), b->title()) < 0;
}

// Artists are compared by address, so two songs without an artist match if their titles do.
bool isSameTitleAndArtist(const Song& a, const Song& b) {
  return a.artist() == b.artist() && compareNames(a.title(), b.title()) == 0;
}

}  // namespace velmora
