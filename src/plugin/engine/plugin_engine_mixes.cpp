// The engine's mixes, their edits and the problem lists.

#include <algorithm>

#include "mix/chance.h"
#include "mix/ordering/order_songs.h"
#include "mix/runs/make_mix.h"
#include "mix/runs/similar_songs.h"
#include "plugin/engine/plugin_engine.h"
#include "plugin/engine/song_records.h"
#include "plugin/engine/song_tally.h"

namespace velmora {
namespace {

// The units are cast by value, so the numbering used in MixSettings must match the enumerators of
// MixSizeUnit.
MixRules rulesOf(const MixSettings& settings) {
  return {.size = {settings.size, static_cast<MixSizeUnit>(settings.sizeUnit)},
          .artistGap = {settings.gap, static_cast<MixSizeUnit>(settings.gapUnit)}};
}

// The artists or the albums of the songs, each once.
template <class Group>
std::vector<Group*> groupsOf(SongSpan songs, Group* (Song::*group)() const) {
  // Groups keep the order in which their first song appears: songs by X, Y and X again give X, Y.
  std::vector<Group*> groups;
  for (const Song* song : songs) {
    if (!contains(groups, (song->*group)())) groups.push_back((song->*group)());
  }
  return groups;
}

// Widens the groups back to their songs, so that one selected song can stand for its whole artist
// or album.
template <class Group>
Songs songsOfGroups(const std::vector<Group*>& groups) {
  Songs songs;
  for (const Group* group : groups) appendAll(songs, group->getSongs(nullptr));
  return songs;
}

// Explains an empty mix from artists or albums by their first song that is not unanalyzable.
MixStatus classifySeeds(SongSpan songs) {
  // The first song that settles the matter ends the loop: an unanalyzable song followed by one not
  // yet analysed and one analysed gives seedsNotAnalysed. Analysis is tested first, so an analysed
  // song counts as such even if it also carries the unanalyzable flag.
  for (const Song* song : songs) {
    if (song->isAnalysed()) return MixStatus::made;
    if (!song->has(SongFlag::unanalyzable)) return MixStatus::seedsNotAnalysed;
  }
  return MixStatus::seedsUnanalyzable;
}

// The seeds are examined only when the mix came out empty. The status can still be made with no
// records, when the deciding seed was analysed but the mix found nothing to hold.
template <class Group>
MixResult resultFromGroups(const Songs& mix, const std::vector<Group*>& groups) {
  return {mix.empty() ? classifySeeds(songsOfGroups(groups)) : MixStatus::made,
          songsToRecords(mix)};
}

void excludeAll(BySongs& mix, SongSpan songs) {
  for (Song* song : songs) mix.addExcluded(*song);
}

}  // namespace

// The reading guard is held from the lookup of the seeds until the records are built, because
// everything between works on the library's own Song pointers. Artist or album seeds of which no
// song is found fall through to the song path, which then reports why there is no mix.
MixResult PluginEngine::makeMix(MixSeedKind seedKind, std::span<const std::wstring> seeds,
                                const MixSettings& settings, bool remember) {
  const auto scope = library_->reading();
  Songs songs = findSongs(*library_, seeds);
  MixRequest request{rulesOf(settings), settings.styleWeight, settings.variety};
  // Without remember the mixing functions get null, so currentMix_ stays as it was and later
  // remixes and edits still apply to the earlier mix.
  CurrentMix* const memory = remember ? &currentMix_ : nullptr;

  if (seedKind == MixSeedKind::artists && !songs.empty()) {
    const auto artists = groupsOf(songs, &Song::artist);
    return resultFromGroups(makeMixFromArtists(*library_, artists, request, memory), artists);
  }
  if (seedKind == MixSeedKind::albums && !songs.empty()) {
    const auto albums = groupsOf(songs, &Song::album);
    return resultFromGroups(makeMixFromAlbums(*library_, albums, request, memory), albums);
  }

  // Must be worked out before dropUnanalysed shortens the list. The sizes are compared because
  // findSongs skips unknown paths: two seeds with one unknown and one unanalyzable give 1 against
  // 2, and so seedsNotAnalysed.
  const bool allUnanalyzable =
      songs.size() == seeds.size() && std::ranges::all_of(songs, [](const Song* song) {
        return statusOf(*song) == SongStatus::unanalyzable;
      });
  dropUnanalysed(songs);
  if (songs.empty()) {
    return {allUnanalyzable ? MixStatus::seedsUnanalyzable : MixStatus::seedsNotAnalysed};
  }
  request.protectSeeds = settings.includeSeeds;
  // Drawn after the unanalysed songs are gone, so that they take up none of the kMostSeeds places.
  const Songs drawn = drawAtMost(kMostSeeds, std::move(songs));
  return {MixStatus::made, songsToRecords(makeMixFromSongs(*library_, drawn, request, memory))};
}

// Reworks the remembered mix in place and reads the songs back from it. Of the settings, just the
// variety and the size and gap rules are passed on. Without a current mix the answer is empty.
ItemRecords PluginEngine::remix(const MixSettings& settings) {
  const auto scope = library_->reading();
  BySongs* mix = currentMix_.get();
  if (!mix) return {};
  remixCurrentMix(*library_, *mix, settings.variety, rulesOf(settings));
  return songsToRecords(mix->getSongs(MixSongSink()));
}

// Does nothing without a current mix. The edits return no songs; the front end gets the mix's
// songs from remix.
void PluginEngine::editCurrentMix(std::span<const ItemRecord> records, MixEdit edit) {
  const auto scope = library_->reading();
  if (BySongs* mix = currentMix_.get()) edit(*mix, findSongs(*library_, records));
}

void PluginEngine::replaceArtist(std::span<const ItemRecord> records) {
  editCurrentMix(records, [](BySongs& mix, SongSpan songs) {
    excludeAll(mix, songsOfGroups(groupsOf(songs, &Song::artist)));
  });
}

void PluginEngine::replaceAlbum(std::span<const ItemRecord> records) {
  editCurrentMix(records, [](BySongs& mix, SongSpan songs) {
    excludeAll(mix, songsOfGroups(groupsOf(songs, &Song::album)));
  });
}

void PluginEngine::replaceSong(std::span<const ItemRecord> records) {
  editCurrentMix(records, excludeAll);
}

// A mix with several seeds takes the song as a further seed, while one with a single seed keeps it
// and records the song as a likeness instead. Songs that already have either role are skipped.
void PluginEngine::moreLikeThis(std::span<const ItemRecord> records) {
  editCurrentMix(records, [](BySongs& mix, SongSpan songs) {
    for (Song* song : songs) {
      if (mix.isSeed(*song) || mix.isMoreLike(*song)) continue;
      mix.seeds().size() > 1 ? mix.addSeed(*song) : mix.addMoreLike(*song);
    }
  });
}

// A seed is excluded outright; any other song just counts as an example of what to avoid.
void PluginEngine::lessLikeThis(std::span<const ItemRecord> records) {
  editCurrentMix(records, [](BySongs& mix, SongSpan songs) {
    for (Song* song : songs) mix.isSeed(*song) ? mix.addExcluded(*song) : mix.addLessLike(*song);
  });
}

ItemRecords PluginEngine::getUnanalyzableSongs() {
  const auto scope = library_->reading();
  return songsToRecords(library_->getUnanalyzableSongs());
}

ItemRecords PluginEngine::getDuplicateSongs() {
  const auto scope = library_->writing();
  return songsToRecords(library_->findDuplicates());
}

void PluginEngine::resetSongStatus(std::span<const ItemRecord> records) {
  constexpr SongFlag kFailures = SongFlag::unanalyzable | SongFlag::failedForResources;
  const auto scope = library_->writing();
  for (Song* song : findSongs(*library_, records)) {
    if (!song->has(kFailures)) continue;
    // Read before the flags are cleared, since it decides about the new job. A song with
    // failedForResources alone loses the flag but is not queued here.
    const bool wasLeftOut = song->has(SongFlag::unanalyzable);
    song->clearFlag(kFailures);
    library_->markDirty(true);
    if (wasLeftOut && pipeline_.workersRunning()) pipeline_.putJob(*song);
  }
}

void PluginEngine::ignoreDuplicate(std::span<const ItemRecord> records) {
  const auto scope = library_->writing();
  for (Song* song : findSongs(*library_, records)) {
    if (song->has(SongFlag::ignoredDuplicate)) continue;
    song->setFlag(SongFlag::ignoredDuplicate);
    library_->markDirty(true);
  }
}

// Shuffling needs no analysis, so it keeps every song found; the other orders drop unanalysed
// ones, and the result may then be shorter than paths.
std::vector<std::wstring> PluginEngine::orderSongs(std::span<const std::wstring> paths, int mode) {
  const auto scope = library_->reading();
  const auto order = static_cast<SongOrder>(mode);
  Songs songs = findSongs(*library_, paths);
  if (order != SongOrder::shuffle) dropUnanalysed(songs);
  // The qualification is needed: inside the class the plain name finds the member function.
  velmora::orderSongs(songs, order);

  std::vector<std::wstring> locations;
  for (const Song* song : songs) locations.push_back(song->getLocation());
  return locations;
}

ItemRecords PluginEngine::findSimilarSongs(std::span<const std::wstring> paths, int styleWeight) {
  const auto scope = library_->reading();
  return songsToRecords(velmora::findSimilarSongs(*library_, findSongs(*library_, paths),
                                                  {.styleWeight = styleWeight}));
}

}  // namespace velmora
