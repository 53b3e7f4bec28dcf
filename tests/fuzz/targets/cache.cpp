// A cache file: whatever loads must stand being shown, mixed, changed and saved.

#include <sstream>

#include "core/bytes.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/targets/library_use.h"
#include "library/records/cache_version.h"
#include "support/cache_image.h"
#include "support/library_builder.h"
#include "support/library_checks.h"

namespace velmora {
namespace {

// An empty description means that the library is consistent. Otherwise the text goes into the
// exception, with the stage at which it was found.
void requireSound(const Library& library, const std::string& when) {
  const std::string fault = inconsistencyOf(library);
  require(fault.empty(), when + ", " + fault);
}

// The results are dropped, as a fault is expected to show itself as a crash or an exception. The
// loop counts from 0 through recordingId, so that must stay the last field for all of them to be
// read.
void showSong(const Library& library, const Song& song) {
  for (int field = 0; field <= static_cast<int>(FilterField::recordingId); ++field) {
    getFieldText(song, static_cast<FilterField>(field));
    getFieldNumber(song, static_cast<FilterField>(field));
  }
  for (const SongFilter* filter : library.filters()) filter->matchesChain(&library, &song);
  song.makeAnalysisTagData(true);
}

void showLibrary(const Library& library) {
  for (const Song* song : library.songs()) showSong(library, *song);
  for (const SongFilter* filter : library.filters()) {
    std::ostringstream xml;
    filter->writeXml(xml);
    // Asking a filter for its own name follows its references in search of a way back to itself.
    filter->refersToFilter(library, filter->name());
  }
  library.getUnanalyzableSongs();
}

void changeLibrary(Library& library) {
  addSong(library, {.artist = L"Ann", .album = L"Zoo", .analysis = level(1)});
  // A copy, because removing songs changes the library's own list. Every second song goes: of
  // five, those at 0, 2 and 4.
  const std::vector<Song*> songs = library.songs();
  for (std::size_t i = 0; i < songs.size(); i += 2) library.removeSong(*songs[i]);
  library.updateStatistics();
}

void runCache(std::string_view input) {
  const auto library = loadImage(bytesOf(input));
  // Refusing the bytes is a proper answer, so there is nothing more to check.
  if (!library) return;
  requireSound(*library, "after loading");
  showLibrary(*library);
  mixEveryWay(*library);
  // The library is saved once as it was loaded and once after the changes, so its loaded records
  // are written before any song is removed.
  reloaded(*library);

  changeLibrary(*library);
  requireSound(*library, "after changes");
  reloaded(*library);
}

Seeds cacheSeeds() {
  std::vector<Bytes> images = {fullCache(), imageOf(*generateLibrary(5))};
  const ImageContent content = {
      .artists = {"Ann", "Bob"},
      .songs = {
          {}, {.file = "b.mp3", .artist = 1, .flags = 0xB}, {.file = "c.mp3"}, {.file = "d"}}};
  // Each version of the format gets a seed, so the search starts with a valid file for every
  // layout the loop covers.
  for (int version = 1; version <= kCacheVersion; ++version) {
    images.push_back(smallCache(version, content));
  }
  Seeds seeds;
  for (const Bytes& image : images) seeds.emplace_back(asText(image));
  return seeds;
}

}  // namespace

const FuzzTarget kCacheTarget = {"cache", runCache, cacheSeeds, 8192};

}  // namespace velmora
