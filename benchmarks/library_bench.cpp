// How the library and its cache file scale, from 10,000 to 100,000 songs.

#include <algorithm>
#include <stdexcept>

#include "benchmarks/support/bars.h"
#include "benchmarks/support/heap.h"
#include "benchmarks/support/timing.h"
#include "core/streams/file_streams.h"
#include "library/records/cache_version.h"
#include "platform/file_system.h"
#include "support/library_builder.h"
#include "support/posix/run_tool.h"
#include "support/temp_dir.h"

namespace velmora::bench {
namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
constexpr int kRounds = 5;

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("A step of the benchmark failed");
}

// The shortest time that `round` reports.
double bestOf(const std::function<double()>& round) {
  double best = round();
  for (int i = 1; i < kRounds; ++i) best = std::min(best, round());
  return best;
}

// A generated library, one song in a hundred of which is a duplicate, and its cache file.
class Collection {
 public:
  explicit Collection(int songCount) : library_(generateLibrary(songCount)) {
    const std::vector<Song*>& songs = library_->songs();
    for (int i = 0; i < songCount / 2; i += 50) {
      songs[i]->setFingerprint(*songs[songCount - 1 - i]->fingerprint());
    }
    require(library_->save(cache_));
    library_ = load();
  }

  std::unique_ptr<Library> load() const {
    auto library = Library::load(cache_);
    require(library != nullptr);
    return library;
  }

  double fileSize() const { return static_cast<double>(fileFacts(cache_)->size); }

  double loadTime() const {
    return bestOf([&] {
      std::unique_ptr<Library> library;
      return timeOnce([&] { library = load(); }).wall;
    });
  }

  // All of a save but the wait for the disk.
  double saveTime() const {
    return bestOf([&] {
      const std::wstring copy = dir_.path(L"copy");
      removeFile(copy);
      return timeOnce([&] {
               FileDataOutput out;
               require(out.open(copy) && library_->writeToStream(out, kCacheVersion));
               out.close();
               require(!out.writeFailed());
             })
          .wall;
    });
  }

  double md5Time() const {
    const auto hash = [&] { require(runTool({"md5sum", dir_.nativePath(L"cache")}).succeeded()); };
    return bestOf([&] { return timeOnce(hash).wall; });
  }

  double duplicatesTime() const {
    return bestOf(
        [&] { return timeOnce([&] { require(!library_->findDuplicates().empty()); }).wall; });
  }

  double twinSearchTime() const {
    const Fingerprint stranger = makeFingerprint(0);
    return timeRepeated([&] { keep(library_->findSongByFingerprint(nullptr, stranger)); }).wall;
  }

  double removeATenthTime() const {
    return bestOf([&] {
      const auto library = load();
      const std::vector<Song*> songs = library->songs();
      return timeOnce([&] {
               for (std::size_t i = 0; i < songs.size(); i += 10) library->removeSong(*songs[i]);
             })
          .wall;
    });
  }

 private:
  TempDir dir_;
  std::wstring cache_ = dir_.path(L"cache");
  std::unique_ptr<Library> library_;
};

// As a synchronisation does it: each path is first looked for, then added.
double addFromHostTime(int songCount) {
  const std::vector<SongSpec> songs = generateSongs(songCount);
  const std::vector<SongSpecTags> records(songs.begin(), songs.end());
  return bestOf([&] {
    Library library;
    return timeOnce([&] {
             for (int i = 0; i < songCount; ++i) {
               require(!library.findSongByPath(songs[i].path));
               require(library.addPath(songs[i].path, {.hostRecord = &records[i]}));
             }
           })
        .wall;
  });
}

}  // namespace

void measure(Bars& bars) {
  const Collection small(kSmall);
  const Collection large(kLarge);
  const double load = large.loadTime();
  const double save = large.saveTime();
  const double duplicates = large.duplicatesTime();
  const double md5 = large.md5Time();

  bars.figure("cache file of 100,000 songs", large.fileSize() / 1e6, "MB");
  bars.figure("load", load * 1e3, "ms");
  bars.figure("save", save * 1e3, "ms");
  bars.figure("findDuplicates", duplicates * 1e3, "ms");
  bars.figure("twin search", large.twinSearchTime() * 1e3, "ms");

  bars.atMost("load, 100,000 songs / 10,000", load / small.loadTime(), 20);
  bars.atMost("save, 100,000 songs / 10,000", save / small.saveTime(), 20);
  bars.atMost("findDuplicates, 100,000 songs / 10,000", duplicates / small.duplicatesTime(), 20);
  bars.atMost("adding every song from the host / load", addFromHostTime(kLarge) / load, 10);
  bars.atMost("removing a tenth / load", large.removeATenthTime() / load, 10);
  bars.atMost("load / md5sum", load / md5, 5);
  bars.atMost("save / md5sum", save / md5, 5);

  std::unique_ptr<Library> loaded;
  const HeapUse heap = heapUseOf([&] { loaded = large.load(); });
  bars.atMost("memory / file size", static_cast<double>(heap.keptBytes) / large.fileSize(), 2);
}

}  // namespace velmora::bench
