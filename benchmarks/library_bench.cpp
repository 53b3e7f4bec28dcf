// How the library and its cache file scale, from 10,000 to 100,000 songs.

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "benchmarks/support/bars.h"
#include "benchmarks/support/timing.h"
#include "core/streams/file_streams.h"
#include "library/records/cache_version.h"
#include "platform/file_system.h"
#include "support/heap/counting_heap.h"
#include "support/library_builder.h"
#include "support/posix/run_tool.h"
#include "support/temp_dir.h"

namespace velmora::bench {
namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
// The large library outgrows the caches, so its times feel the memory traffic of the rest of the
// machine far more than the small one's do; the best of many rounds finds a quiet spell for both.
constexpr int kRounds = 9;

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("A step of the benchmark failed");
}

// The shortest of the times it is given.
struct Best {
  double seconds = std::numeric_limits<double>::infinity();

  void add(const std::function<void()>& work) { seconds = std::min(seconds, timeOnce(work).wall); }
  double operator/(const Best& other) const { return seconds / other.seconds; }
};

// A generated library, one song in a hundred of which is a duplicate, and its cache file.
class Collection {
 public:
  explicit Collection(int songCount) : specs_(generateSongs(songCount)) {
    for (int i = 0; i < songCount / 2; i += 50) {
      specs_[i].fingerprint = specs_[songCount - 1 - i].fingerprint;
    }
    Library generated;
    for (const SongSpec& spec : specs_) addSong(generated, spec);
    require(generated.save(cache_));
    library_ = loadCache();
  }

  std::unique_ptr<Library> loadCache() const {
    auto library = Library::load(cache_);
    require(library != nullptr);
    return library;
  }

  double fileSize() const { return static_cast<double>(fileFacts(cache_)->size); }

  void timeSearches() {
    duplicates.add([&] { require(!library_->findDuplicates().empty()); });
    const Fingerprint stranger = makeFingerprint(0);
    twin.add([&] { require(!library_->findSongByFingerprint(nullptr, stranger)); });
  }

  void timeCacheFile() {
    md5.add([&] { require(runTool({"md5sum", dir_.nativePath(L"cache")}).succeeded()); });

    // All of a save but the wait for the disk.
    const std::wstring copy = dir_.path(L"copy");
    removeFile(copy);
    save.add([&] {
      FileDataOutput out;
      require(out.open(copy) && library_->writeToStream(out, kCacheVersion));
      out.close();
      require(!out.writeFailed());
    });

    std::unique_ptr<Library> loaded;
    load.add([&] { loaded = loadCache(); });
  }

  // As a synchronisation goes: each path is looked for and added, then a tenth are removed.
  void timeSynchronisation() {
    const std::vector<SongSpecTags> records(specs_.begin(), specs_.end());
    Library library;
    addAll.add([&] {
      for (std::size_t i = 0; i < specs_.size(); ++i) {
        require(!library.findSongByPath(specs_[i].path));
        require(library.addPath(specs_[i].path, {.hostRecord = &records[i]}));
      }
    });
    const std::vector<Song*> songs = library.songs();
    removeATenth.add([&] {
      for (std::size_t i = 0; i < songs.size(); i += 10) library.removeSong(*songs[i]);
    });
  }

  Best md5, load, save, duplicates, twin, addAll, removeATenth;

 private:
  TempDir dir_;
  std::wstring cache_ = dir_.path(L"cache");
  std::vector<SongSpec> specs_;
  std::unique_ptr<Library> library_;
};

}  // namespace

void measure(Bars& bars) {
  Collection small(kSmall);
  Collection large(kLarge);
  // In turns: both meet the same load on the machine and, as in use, find the processor's caches
  // cold.
  for (int round = 0; round < kRounds; ++round) {
    for (Collection* collection : {&small, &large}) {
      collection->timeSearches();
      collection->timeCacheFile();
    }
  }
  for (int round = 0; round < 2; ++round) large.timeSynchronisation();

  bars.figure("cache file of 100,000 songs", large.fileSize() / 1e6, "MB");
  bars.figure("load", large.load.seconds * 1e3, "ms");
  bars.figure("save", large.save.seconds * 1e3, "ms");
  bars.figure("findDuplicates", large.duplicates.seconds * 1e3, "ms");
  bars.figure("twin search", large.twin.seconds * 1e3, "ms");

  bars.atMost("load, 100,000 songs / 10,000", large.load / small.load, 20);
  bars.atMost("save, 100,000 songs / 10,000", large.save / small.save, 20);
  bars.atMost("findDuplicates, 100,000 songs / 10,000", large.duplicates / small.duplicates, 20);
  bars.atMost("adding every song from the host / load", large.addAll / large.load, 10);
  bars.atMost("removing a tenth / load", large.removeATenth / large.load, 10);
  bars.atMost("load / md5sum", large.load / large.md5, 5);
  bars.atMost("save / md5sum", large.save / large.md5, 5);

  std::unique_ptr<Library> loaded;
  const HeapUse heap = heapUseOf([&] { loaded = large.loadCache(); });
  bars.atMost("memory / file size", static_cast<double>(heap.keptBytes) / large.fileSize(), 2);
}

}  // namespace velmora::bench
