// Loading a cache file costs memory in proportion to the file, whatever its counts promise. This
// program counts operator new, so it stands apart from the other tests of the library.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "core/streams/memory_streams.h"
#include "support/cache_image.h"
#include "support/heap/counting_heap.h"
#include "support/library_builder.h"

namespace velmora {
namespace {

// Beyond what an empty library takes.
constexpr double kMostMemoryPerByte = 10;

// How many of each kind of record a file holds; all records are the smallest of their version.
struct Crowd {
  int version = 32;
  int folders = 0;
  int filters = 0;
  int conditions = 0;  // of each filter
  int genres = 1;
  int artists = 1;
  int extraArtists = 0;
  int albums = 1;
  int songs = 1;
  int songFields = 0;  // of each song
  int lyricTexts = 0;  // texts of the old lyrics field of each song
  int properties = 0;  // of the library's property map
  int tailTexts = 0;
  // Bytes of titles that cost little memory for their size, spread over songs of their own.
  int filler = 0;
};

// An index beyond the string table announces a new text.
constexpr int kNewText = 0x7FFFFFFF;
constexpr int kLongestTitle = 60'000;

void addArtist(CacheImage& c, int version) {
  c.text("");
  if (version >= 27) c.int32(0);
  if (version >= 26) c.byte(0);
  if (version >= 25) c.int32(0);
  if (version >= 13) c.int64(0);
}

void addHeader(CacheImage& c, const Crowd& crowd) {
  const int v = crowd.version;
  c.byte(v);
  if (v >= 30) c.int32(0);
  if (v >= 27) {
    c.int32(crowd.extraArtists);
    for (int i = 0; i < crowd.extraArtists; ++i) addArtist(c, v);
    c.int32(77);
  }
  if (v >= 24) {
    c.byte(crowd.properties > 0 ? 1 : 0);
    if (crowd.properties > 0) {
      c.byte(200).byte(1).int32(crowd.properties);
      for (int i = 0; i < crowd.properties; ++i) c.text(std::to_string(1'000'000 + i)).text("");
    }
  }
  if (v >= 23) c.int64(1'200'000'000);
  if (v >= 22) c.byte(1);
  if (v >= 21) c.byte(0);
  if (v >= 19) c.int64(kImageSession);
  if (v >= 15) c.byte(0);
  if (v >= 14) {
    c.byte(0).int32(crowd.folders);
    for (int i = 0; i < crowd.folders; ++i) {
      c.text("");
      if (v >= 16) c.byte(0).byte(0);
    }
  }
  if (v >= 12) {
    c.int32(0).int32(crowd.filters);
    for (int i = 0; i < crowd.filters; ++i) {
      c.byte(5).byte(0).byte(0).byte(0).text("").byte(1).int32(crowd.conditions);
      for (int j = 0; j < crowd.conditions; ++j) c.int32(1).int32(1).text("").text("");
    }
  }
  if (v >= 11 && v <= 18) c.int32(0);
  if (v >= 9) c.int32(0);
  if (v >= 6 && v <= 7) c.byte(0).int64(0);
  if (v >= 4 && v <= 7) c.byte(0);
  if (v >= 3 && v <= 7) c.int64(0);
  if (v >= 2 && v <= 5) c.int64(0);
}

void addGroups(CacheImage& c, const Crowd& crowd) {
  const int v = crowd.version;
  c.int32(crowd.genres);
  for (int i = 0; i < crowd.genres; ++i) {
    if (v >= 25) c.int64(0).int32(0).int32(0);
    c.text("");
  }
  c.int32(crowd.artists);
  for (int i = 0; i < crowd.artists; ++i) addArtist(c, v);
  c.int32(crowd.albums);
  for (int i = 0; i < crowd.albums; ++i) {
    if (v >= 26) c.byte(0);
    c.int32(i);
    if (v <= 4) c.int32(i);
    c.text("");
  }
}

void addSong(CacheImage& c, const Crowd& crowd, int index, std::string_view title) {
  const int v = crowd.version;
  if (v >= 29) c.run(16, 1, 1);
  if (v >= 17) {
    c.int32(55).byte(crowd.songFields + (crowd.lyricTexts > 0));
    // Ids from 14 are plain numbers.
    for (int f = 0; f < crowd.songFields; ++f) c.byte(14 + f).int32(1);
    if (crowd.lyricTexts > 0) {
      c.byte(7).byte(1).int32(crowd.lyricTexts);
      for (int t = 0; t < crowd.lyricTexts; ++t) c.int32(kNewText).text("");
      c.run(23, 2, 0);
    }
  }
  if (v >= 7) c.int64(1'100'000'000);
  c.text(title);
  if (v < 17) c.byte(1);
  c.int16(0).int32(0);
  if (index == 0) {
    c.int32(kNewText).text("a.mp3").int32(kNewText).text("C:");
  } else {
    c.int32(1).int32(2);
  }
  c.int32(0).int16(1999).number(1, v >= 28 ? 2 : 1);
  v >= 17 ? c.int16(241).int16(128) : c.int32(241);
  c.int64(5000).int64(6000).number(3, v >= 17 ? 4 : 2).run(35, 2, -17);
}

Bytes crowdedCache(const Crowd& crowd) {
  CacheImage c;
  addHeader(c, crowd);
  addGroups(c, crowd);
  const int fillerSongs = (crowd.filler + kLongestTitle - 1) / kLongestTitle;
  c.int32(crowd.songs + fillerSongs);
  for (int i = 0; i < crowd.songs; ++i) addSong(c, crowd, i, "");
  for (int i = 0, left = crowd.filler; left > 0; ++i, left -= kLongestTitle) {
    addSong(c, crowd, crowd.songs + i, std::string(std::min(left, kLongestTitle), 'x'));
  }
  if (crowd.version >= 20) {
    c.byte(crowd.tailTexts > 0);
    if (crowd.tailTexts > 0) {
      c.byte(1).int32(1);
      for (int i = 0; i < crowd.tailTexts; ++i) c.int32(kNewText).text("").int32(0);
      c.int32(1).int32(1).int32(0).int32(0);
    }
  }
  return c.bytes;
}

struct Load {
  bool loaded = false;
  std::int64_t peakBytes = 0;
};

Load load(const Bytes& file) {
  Load result;
  result.peakBytes = heapUseOf([&] {
                       MemoryDataInput in(file);
                       result.loaded = Library::loadFromStream(in, {}, {}) != nullptr;
                     }).peakBytes;
  return result;
}

// What a file costs beyond the empty library of its version, for each byte of it.
double costPerByte(const Bytes& file, int version) {
  const std::int64_t empty =
      load(crowdedCache({.version = version, .artists = 0, .albums = 0, .songs = 0})).peakBytes;
  return static_cast<double>(load(file).peakBytes - empty) / static_cast<double>(file.size());
}

struct CrowdCase {
  const char* name;
  Crowd crowd;
};

const CrowdCase kCrowds[] = {
    {"folders", {.folders = 20'000}},
    {"filters", {.filters = 20'000}},
    {"conditions", {.filters = 2, .conditions = 10'000}},
    {"genres", {.genres = 20'000}},
    {"artists", {.artists = 20'000}},
    {"extra artists", {.extraArtists = 20'000}},
    {"albums", {.albums = 20'000}},
    {"songs", {.songs = 20'000}},
    {"song fields", {.songs = 2'000, .songFields = 86}},
    {"lyric texts", {.songs = 20, .lyricTexts = 1'000}},
    {"properties", {.properties = 20'000}},
    {"tail texts", {.tailTexts = 20'000}},
    {"old genres", {.version = 1, .genres = 20'000}},
    {"old artists", {.version = 1, .artists = 20'000}},
    {"old albums", {.version = 1, .albums = 20'000}},
    {"old songs", {.version = 1, .songs = 20'000}},
};

// The crowd with the fewest filler bytes that let it load: a search for the first of them that
// does, doubling and then halving the step. None when even a great deal of filler is not enough.
std::optional<Crowd> fillToTheEdge(Crowd crowd) {
  constexpr int kMostFiller = 1 << 28;
  const auto loadsWith = [&](int filler) {
    crowd.filler = filler;
    return load(crowdedCache(crowd)).loaded;
  };
  int refused = -1;
  int loads = 0;
  while (!loadsWith(loads)) {
    refused = loads;
    loads = std::max(2 * loads, 1);
    if (loads > kMostFiller) return std::nullopt;
  }
  while (loads - refused > 1) {
    const int middle = refused + (loads - refused) / 2;
    (loadsWith(middle) ? loads : refused) = middle;
  }
  crowd.filler = loads;
  return crowd;
}

// A crowd that is refused as it stands loads once enough cheap bytes are added. At that edge its
// records cost the most for the size of the file, and still no more than allowed.
TEST(CacheMemory, CrowdedFilesCostAtMostTenTimesTheirSize) {
  for (const auto& [name, crowd] : kCrowds) {
    SCOPED_TRACE(name);
    const std::optional<Crowd> edge = fillToTheEdge(crowd);
    ASSERT_TRUE(edge);
    EXPECT_LE(costPerByte(crowdedCache(*edge), crowd.version), kMostMemoryPerByte);
  }
}

// Files with millions of the smallest records, whole or cut off, are refused before they cost much.
TEST(CacheMemory, HugeCountsAreRefusedCheaply) {
  const Crowd crowds[] = {{.version = 1, .artists = 2'000'000},
                          {.version = 1, .genres = 2'000'000},
                          {.version = 14, .folders = 2'000'000},
                          {.version = 12, .filters = 1'000'000}};
  for (const Crowd& crowd : crowds) {
    const Bytes file = crowdedCache(crowd);
    const Bytes cut(file.begin(), file.end() - 100);
    for (const Bytes& bytes : {file, cut}) {
      const Load result = load(bytes);
      EXPECT_FALSE(result.loaded);
      EXPECT_LE(result.peakBytes, kMostMemoryPerByte * static_cast<double>(bytes.size()));
    }
  }
}

// Libraries as the program writes them load, whatever their songs are like.
TEST(CacheMemory, RealLibrariesStayLoadable) {
  const std::function<SongSpec(int)> kinds[] = {
      [](int i) { return SongSpec{.title = std::to_wstring(i), .artist = L"A", .album = L"B"}; },
      [](int i) {
        const std::wstring name = std::to_wstring(i);
        return SongSpec{.title = L"", .artist = name, .album = name, .genre = name};
      },
      [](int i) {
        return SongSpec{.title = L"Song " + std::to_wstring(i),
                        .artist = L"Artist " + std::to_wstring(i % 50),
                        .album = L"Album " + std::to_wstring(i % 200),
                        .analysis = AnalysisValues{},
                        .fingerprint = Fingerprint{}};
      },
  };
  for (const auto& kind : kinds) {
    Library library;
    for (int i = 0; i < 3'000; ++i) addSong(library, kind(i));
    const Bytes file = imageOf(library);
    EXPECT_TRUE(load(file).loaded);
    EXPECT_LE(costPerByte(file, 32), kMostMemoryPerByte);
  }
  for (int version = 1; version <= 32; ++version) {
    EXPECT_TRUE(loadImage(smallCache(version))) << version;
  }
}

}  // namespace
}  // namespace velmora
