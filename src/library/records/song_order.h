#pragma once

namespace velmora {

class Song;

// The order of the library's song list: file name, then folder, both ignoring case.
bool lessByLocation(const Song* a, const Song* b);

// The order of lists shown to the user: artist, album, title, folder, each compared loosely.
bool songLess(const Song* a, const Song* b);

// By title without its leading article, then by the whole title.
bool lessBySortTitle(const Song* a, const Song* b);

// The same artist record, and titles that are loosely equal.
bool isSameTitleAndArtist(const Song& a, const Song& b);

}  // namespace velmora
