#pragma once

namespace velmora {

// The version of the cache file that is written; all before it can be read.
inline constexpr int kCacheVersion = 32;

// The first version of the cache file to have each thing.
namespace since {

inline constexpr int kAlbumPositions = 5;
inline constexpr int kDateAdded = 7;
inline constexpr int kExactArtistNames = 9;
inline constexpr int kUnicodeTexts = 10;
inline constexpr int kSongFilters = 12;
inline constexpr int kArtistLookup = 13;
inline constexpr int kFolders = 14;
inline constexpr int kSecondFolderFlag = 15;
inline constexpr int kFlagsPerFolder = 16;
inline constexpr int kSongFields = 17;
inline constexpr int kVbrFlag = 18;
inline constexpr int kSessionNumber = 19;
inline constexpr int kTail = 20;
inline constexpr int kThunkMarker = 21;
inline constexpr int kAlbumsByFolder = 22;
inline constexpr int kUpdateTime = 23;
inline constexpr int kLibraryFields = 24;
inline constexpr int kArtistFlags = 25;
inline constexpr int kGenreLookup = 25;
inline constexpr int kArtistAndAlbumFields = 26;
inline constexpr int kServerGenres = 27;
inline constexpr int kWideTrack = 28;
inline constexpr int kRecordingIds = 29;
inline constexpr int kFeedCount = 30;
inline constexpr int kArtistGuid = 30;

}  // namespace since

}  // namespace velmora
