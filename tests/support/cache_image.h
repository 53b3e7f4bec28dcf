#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "library/library.h"
#include "support/test_bytes.h"

namespace velmora {

// Assembles a cache file byte by byte, without the product's streams.
class CacheImage {
 public:
  CacheImage& number(std::int64_t value, int size);
  CacheImage& byte(int value) { return number(value, 1); }
  CacheImage& int16(int value) { return number(value, 2); }
  CacheImage& int32(std::int64_t value) { return number(value, 4); }
  CacheImage& int64(std::int64_t value) { return number(value, 8); }
  CacheImage& real(double value);
  // The bytes of the text as they stand, after their count.
  CacheImage& text(std::string_view text);
  // `count` numbers of `size` bytes, rising from `first`.
  CacheImage& run(int count, int size, int first);

  Bytes bytes;
};

inline constexpr std::int32_t kImageSession = 0x51515151;

// A file of version 32 with something in every section and every kind of custom field, as our
// writer would order it. It has two songs: "Alpha", which has everything, and "Beta".
Bytes fullCache();

// What a test may vary of one song in smallCache().
struct ImageSong {
  std::string_view file = "a.mp3";
  int genre = 0;
  int artist = 0;
  int album = 0;
  int bitrate = 128;
  int flags = 0x3;
  // Writes the count and the fields; the file has two texts in its table for each earlier song.
  std::function<void(CacheImage&)> fields = [](CacheImage& image) { image.byte(0); };
};

struct ImageContent {
  std::vector<std::string_view> artists = {"Ann"};
  std::vector<ImageSong> songs = {{}};
  bool exactArtistNames = false;
};

// A small file in the layout of any version, with the genre "Rock", the album "Zoo", and whatever
// folders, playlists, filters and tail that version can hold.
Bytes smallCache(int version, const ImageContent& content = {});

std::unique_ptr<Library> loadImage(const Bytes& bytes, const LoadOptions& options = {});
Bytes imageOf(Library& library);

}  // namespace velmora
