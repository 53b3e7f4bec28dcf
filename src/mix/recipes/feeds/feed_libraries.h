#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "library/library.h"

// A feed is a library of songs that the user does not own, delivered as a cache file.

namespace velmora {

// In the order of their loading. Not to be changed while a recipe runs.
std::vector<std::unique_ptr<Library>>& feedLibraries();
void appendFeedLibraries(std::vector<const Library*>& target);

// Flags the songs that the user lacks as `excluded`. A file that cannot be loaded is passed over.
void loadFeed(const Library& userLibrary, std::wstring_view path);
// Loads the ".zbfeed" files of the folder, but not of its subfolders.
void scanFeedFolder(const Library& userLibrary, std::wstring_view folder);

bool isFeedSong(const Song& song);
bool isFeedArtist(const MixItem& item);

}  // namespace velmora
