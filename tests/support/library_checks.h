#pragma once

#include <string>
#include <vector>

#include "library/library.h"

namespace velmora {

// What is wrong with the way a library's records refer to each other; empty when nothing is.
std::string inconsistencyOf(const Library& library);

std::vector<std::wstring> titlesOf(const std::vector<Song*>& songs);

template <class Record>
std::vector<std::wstring> namesOf(const std::vector<Record*>& records) {
  std::vector<std::wstring> names;
  for (const Record* record : records) names.push_back(record->name());
  return names;
}

// Notes additions as "+name", removals as "-name", and errors by their texts.
class RecordingListener : public LibraryListener {
 public:
  void genreAdded(Library&, Genre& genre, ListenerArg) override { note(L'+', genre.name()); }
  void genreRemoved(Library&, Genre& genre, ListenerArg) override { note(L'-', genre.name()); }
  void artistAdded(Library&, Artist& artist, ListenerArg) override { note(L'+', artist.name()); }
  void artistRemoved(Library&, Artist& artist, ListenerArg) override { note(L'-', artist.name()); }
  void albumAdded(Library&, Album& album, ListenerArg) override { note(L'+', album.name()); }
  void albumRemoved(Library&, Album& album, ListenerArg) override { note(L'-', album.name()); }
  void songRemoved(Library&, Song& song, ListenerArg) override { note(L'-', song.title()); }
  void error(std::wstring_view text, ListenerArg) override { events.emplace_back(text); }
  bool progress(Library&, int, ListenerArg) override { return goesOn; }

  std::vector<std::wstring> events;
  bool goesOn = true;

 private:
  void note(wchar_t sign, const std::wstring& name) { events.push_back(sign + name); }
};

}  // namespace velmora
