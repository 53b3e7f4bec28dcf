#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "library/tags/hash/sha1.h"

namespace velmora {

// How the lookup server knows a song file.
struct FileDigests {
  // Of every byte. None when the file cannot be opened.
  std::optional<Sha1Digest> file;
  // Of the audio alone, so that copies which differ in their tags share it.
  std::optional<Sha1Digest> audio;
};

// Reads the file once, in constant memory. There is an audio digest only for a path that ends in
// ".mp3", in lower case, and a file that holds an MPEG frame. Throws QuickShutdown when the player
// quits.
FileDigests hashFile(std::wstring_view path);

// As hashFile(), but a path that ends in ".m4a" gets an audio digest of the bytes from
// `audioOffset` on.
FileDigests hashFileAt(std::wstring_view path, std::uint64_t audioOffset);

}  // namespace velmora
