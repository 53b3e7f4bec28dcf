#pragma once

#include <span>
#include <string>
#include <vector>

#include "plugin/engine/item_record.h"

// Between the front end's names for songs and the library's songs. The caller holds the guard.

namespace velmora {

class Library;
class Song;

// In the order given, without the names that find no song.
std::vector<Song*> findSongs(const Library& library, std::span<const std::wstring> paths);
std::vector<Song*> findSongs(const Library& library, std::span<const ItemRecord> records);

ItemRecords songsToRecords(std::span<Song* const> songs);

}  // namespace velmora
