/*
 * Inspects what a player left on disk once it is gone: whether its cache is there and loads, which
 * songs it holds as done, and which caches were put aside. It reads the files afresh on each call
 * and keeps no state.
 */
#include "end_to_end/endurance/kept_cache.h"

#include "core/text/encoding.h"
#include "library/library.h"
#include "library/records/song.h"
#include "platform/file_system.h"

namespace velmora::standin {

KeptCache readKeptCache(const Home& home) {
  const std::wstring path = multiByteToWide(home.cachePath());
  // Set before loading, so that a missing cache can be told from one that exists but does not
  // load.
  KeptCache kept{.exists = pathExists(path)};
  const auto library = Library::load(path);
  if (!library) return kept;

  kept.loads = true;
  const auto scope = library->reading();
  kept.songs = static_cast<int>(library->songs().size());
  for (const Song* song : library->songs()) {
    if (song->isAnalysed()) kept.analysed.insert(song->getLocation());
    // An unanalyzable song counts as processed but not as analysed.
    if (song->isAnalysed() || song->getState() == SongState::unanalyzable) {
      kept.processed.insert(song->getLocation());
    }
  }
  return kept;
}

std::vector<std::wstring> setAsideCaches(const Home& home) {
  std::vector<std::wstring> names;
  const std::vector<FolderEntry> entries =
      listFolder(multiByteToWide(home.dataFolder())).value_or(std::vector<FolderEntry>());
  for (const FolderEntry& entry : entries) {
    if (entry.name.find(L".unreadable-") != std::wstring::npos) names.push_back(entry.name);
  }
  return names;
}

}  // namespace velmora::standin
