/*
 * Puts a newly read library in order: sorts artists and albums, merges artists of the same name,
 * gives default records to songs that lack them and drops artists without albums. The order of the
 * steps matters, since each relies on what the ones before it have done.
 */
#include <unordered_map>

#include "library/cache/cache_reader.h"
#include "library/records/default_names.h"
#include "library/records/name_order.h"

namespace velmora {

void CacheReader::repair() {
  // Merging compares neighbours only, so equal names have to lie together first.
  library_.sortArtists();
  if (!library_.exactArtistNames() && mergeDuplicateArtists() && !library_.isSecondary()) {
    library_.markDirty();
  }
  library_.albums_.sort(Album::lessByName(library_.albumsByFolder()));
  // Not while the songs are read: a record added then would shift the positions they refer to.
  for (Song* song : library_.songs()) supplyDefaultRecords(*song);
  // Last, because merging and default records can still give an artist its first album.
  removeUnusedArtists();
}

bool CacheReader::mergeDuplicateArtists() {
  std::unordered_map<const Artist*, Artist*> replacements;
  Artist* kept = nullptr;
  for (Artist* artist : library_.artists()) {
    // The first artist of a run stays the one kept: of three equal names, the second and third
    // both map to the first.
    if (kept && compareNames(kept->name(), artist->name()) == 0) {
      replacements.emplace(artist, kept);
    } else {
      kept = artist;
    }
  }
  if (replacements.empty()) return false;

  for (Song* song : library_.songs()) {
    for (const ArtistRole role : kArtistRoles) {
      // A role without an artist looks up null, which is never a key, so it is skipped.
      const auto replacement = replacements.find(song->getArtist(role));
      if (replacement == replacements.end()) continue;
      song->setArtist(role, replacement->second);
      // Without this the kept artist might not list the album, and could be removed as unused.
      if (song->album()) replacement->second->addAlbum(song->album());
    }
  }
  // Only now does no song have a replaced artist in any role.
  library_.artists_.releaseIf([&](const Artist* artist) { return replacements.contains(artist); });
  return true;
}

void CacheReader::supplyDefaultRecords(Song& song) {
  if (!song.genre()) song.setGenre(&library_.getOrAddGenre(kMiscellaneous, arg_));
  if (!song.artist()) {
    library_.setSongArtist(song, ArtistRole::main, &library_.getOrAddArtist(kVariousArtists, arg_));
  }
  if (!song.album()) song.setAlbum(&library_.getOrAddAlbum(kMiscellaneous, song, arg_));
}

void CacheReader::removeUnusedArtists() {
  const auto unused =
      library_.artists_.releaseIf([](const Artist* artist) { return artist->albums().empty(); });
  for (const auto& artist : unused) library_.tellOfRemoval(*artist, arg_);
}

}  // namespace velmora
