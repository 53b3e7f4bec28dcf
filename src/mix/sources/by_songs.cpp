/*
 * Keeps a mix's seeds, edits and name in step with what the user and the library change.
 */
#include "mix/sources/by_songs.h"

#include "mix/sources/source_texts.h"

namespace velmora {

// The list gets the default title; the name is stored apart from it, and renaming leaves the title
// alone.
BySongs::BySongs(SongSpan seeds, SongSpan songs, std::wstring name, int styleWeight)
    : ByList(songs, textOf(SourceText::defaultTitle)),
      name_(std::move(name)),
      seeds_(seeds.begin(), seeds.end()),
      styleWeight_(styleWeight) {}

void BySongs::addLessLike(Song& song) {
  eraseFirst(moreLike_, &song);
  lessLike_.push_back(&song);
}

void BySongs::addExcluded(Song& song) {
  eraseFirst(moreLike_, &song);
  excluded_.push_back(&song);
}

// Every occurrence goes: a list may hold a song twice.
void BySongs::songRemoved(const Song& song) {
  // Goes through listsOf(), so a list added there is cleaned here as well.
  for (Songs* list : listsOf(*this)) std::erase(*list, &song);
}

void BySongs::renameName(std::wstring_view from, std::wstring_view to) {
  if (name_ == from) name_ = to;
}

bool BySongs::forgetName(std::wstring_view name) {
  if (name_ != name) return false;
  name_.clear();
  return true;
}

}  // namespace velmora
