#pragma once

#include <string>

#include "mix/song_lists.h"
#include "support/library_builder.h"

namespace velmora {

// An analysed song whose every measure is `position`, so that songs lie on a line.
inline Song* addSongAt(Library& library, int position, SongSpec spec = {}) {
  const std::wstring name = std::to_wstring(position);
  if (spec.title == SongSpec().title) spec.title = name;
  if (spec.artist == SongSpec().artist) spec.artist = L"Artist " + name;
  if (spec.album == SongSpec().album) spec.album = L"Album " + name;
  spec.analysis = level(position);
  return &addSong(library, spec);
}

// Songs at 0, 1, 2 and so on, each by an artist of its own.
inline Songs addLine(Library& library, int count) {
  Songs line;
  for (int position = 0; position < count; ++position) line.push_back(addSongAt(library, position));
  return line;
}

inline std::vector<int> positionsOf(SongSpan songs) {
  std::vector<int> positions;
  for (const Song* song : songs) positions.push_back(song->analysis[0]);
  return positions;
}

}  // namespace velmora
