#pragma once

#include <string>
#include <string_view>

#include "plugin/engine/engine_interface.h"

namespace velmora {

class Library;
class Song;

SongStatus statusOf(const Song& song);

// How far processing has come with a library.
struct SongTally : SongCounts {
  int open = 0;  // neither confirmed nor unanalyzable, whether analysed or not

  // Reaches 100 only when nothing is left to analyse or verify.
  int percentReady() const;
};

// Takes the library's guard.
SongTally tallySongs(const Library& library);

// The four forms of the engine's status line.
std::wstring briefRunningText(const SongTally& tally, std::wstring_view activity);
std::wstring detailedRunningText(const SongTally& tally, std::wstring_view queues);
std::wstring briefIdleText(const SongTally& tally, std::wstring_view extra);
std::wstring detailedIdleText(const SongTally& tally);

}  // namespace velmora
