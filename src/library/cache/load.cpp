#include <algorithm>

#include "core/log.h"
#include "core/random.h"
#include "core/streams/file_streams.h"
#include "library/cache/cache_reader.h"
#include "library/fields/checked_reading.h"
#include "library/now.h"
#include "library/records/cache_version.h"
#include "platform/file_system.h"

namespace velmora {
namespace {

// What loading a file may take beyond an empty library. A real cache takes well under this; a file
// that would take more is damaged, or made to exhaust the player's memory. A library of a few
// records and no songs takes nearly this much in fact, and what records are reckoned to take is
// a little more, so a small file is allowed what 16 KB would be.
constexpr std::uint64_t kMostMemoryPerByte = 10;
constexpr std::uint64_t kLeastMemory = kMostMemoryPerByte * 16 * 1024;

template <class Record>
Record& storedRecord(bool loading, const std::vector<Record*>& records, std::int32_t position,
                     const char* lateText) {
  if (!loading) throw Error(lateText);
  if (position < 0 || position >= std::ssize(records)) throw Error(kCorruptCache);
  return *records[position];
}

}  // namespace

std::unique_ptr<Library> Library::load(std::wstring_view path, const LoadOptions& options) {
  seedRandom(static_cast<std::uint32_t>(now()));
  FileDataInput in;
  if (!in.open(path)) return nullptr;
  std::unique_ptr<Library> library = loadFromStream(in, path, options);
  if (!library) return nullptr;

  if (const auto facts = fileFacts(path)) {
    library->fileTimeOnDisk_ = static_cast<std::int32_t>(facts->modified);
    library->modificationTime_ = library->fileTimeOnDisk_.load();
  }
  if (library->updateTime() == 0) {
    library->updateTime_ = library->modificationTime();
    library->markDirty();
  }
  return library;
}

std::unique_ptr<Library> Library::loadFromStream(DataInput& in, std::wstring_view path,
                                                 const LoadOptions& options) {
  in.limitMemory(std::max(kMostMemoryPerByte * in.remaining(), kLeastMemory));
  // The version after ours is known to exist, and is refused with a line in the log.
  const int version = in.readByte();
  if (version < 1 || version > kCacheVersion + 1) return nullptr;
  in.setLegacyNarrowUTF(version < since::kUnicodeTexts);

  std::unique_ptr<Library> loaded;
  try {
    auto library = std::make_unique<Library>(options.listener);
    library->secondary_ = options.secondary;
    library->markOwner_ = options.markOwner;
    library->setPath(path);
    CacheReader(*library, in, version, options.arg).readSections();
    if (!options.secondary) {
      if (!library->needsWork()) library->checkPendingWork();
      library->updateStatistics();
    }
    loaded = std::move(library);
  } catch (const Error& error) {
    logDebug("Error loading cache.");
    logDebug(error.what());
  } catch (...) {
    logDebug("Unknown error loading cache.");
  }
  in.setLegacyNarrowUTF(false);
  return loaded;
}

Genre& Library::getGenre(std::int32_t position) const {
  return storedRecord(loading_, genres(), position, "Too late to deserialize genres");
}

Artist& Library::getArtist(std::int32_t position) const {
  return storedRecord(loading_, artists(), position, "Too late to deserialize artists");
}

Album& Library::getAlbum(std::int32_t position) const {
  return storedRecord(loading_, albums(), position, "Too late to deserialize albums");
}

Song& Library::getSong(std::int32_t position) const {
  return storedRecord(loading_, songs(), position, "Too late to deserialize songs");
}

}  // namespace velmora
