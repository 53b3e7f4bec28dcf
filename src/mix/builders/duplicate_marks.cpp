/*
 * Finds copies of the same recording in a list by their fingerprints and marks all but one of each
 * group. markFingerprintDuplicates() builds the groups, and chooseDuplicateKeeper() narrows each
 * one by a series of filters, of which none can empty it, before chance decides among those left.
 */
#include "mix/builders/duplicate_marks.h"

#include <algorithm>

#include "library/records/album.h"
#include "library/records/artist.h"
#include "mix/chance.h"

namespace velmora {
namespace {

// Ties all stay: bit rates of 320, 192 and 320 leave two songs. The group must not be empty, as
// the maximum is dereferenced.
template <class Score>
void keepHighest(Songs& group, Score score) {
  const auto highest = score(*std::ranges::max_element(group, {}, score));
  std::erase_if(group, [&](const Song* song) { return score(song) < highest; });
}

// Compilations go only if a known artist is present, so a group of nothing but compilations stays
// whole. An artist with id 0 is neither, and its songs stay either way.
void dropCompilationsOfKnownArtists(Songs& group) {
  const auto isCompilation = [](const Song* song) {
    return song->artist()->serverId == kCompilationArtistId;
  };
  const auto isByKnownArtist = [&](const Song* song) {
    return song->artist()->serverId != 0 && !isCompilation(song);
  };
  if (std::ranges::any_of(group, isByKnownArtist)) std::erase_if(group, isCompilation);
}

// The album that gathers songs without one counts as empty.
std::size_t albumSize(const Song* song) {
  return song->album()->isMiscellaneous() ? 0 : song->album()->songs().size();
}

}  // namespace

Song* chooseDuplicateKeeper(Songs group) {
  keepHighest(group, [](const Song* song) { return song->bitrate; });
  dropCompilationsOfKnownArtists(group);
  keepHighest(group, albumSize);
  return group[randomIndexWrapping(group.size())];
}

std::vector<bool> markFingerprintDuplicates(SongSpan songs) {
  std::vector<bool> dropped(songs.size());
  std::vector<bool> grouped(songs.size());
  for (std::size_t first = 0; first < songs.size(); ++first) {
    const Fingerprint* print = songs[first]->fingerprint();
    if (grouped[first] || !print) continue;

    std::vector<std::size_t> positions{first};
    Songs group{songs[first]};
    for (std::size_t other = first + 1; other < songs.size(); ++other) {
      const Fingerprint* otherPrint = songs[other]->fingerprint();
      // Compared with the first song of the group only. If B matches A, and C matches B but not A,
      // C is left to start a group of its own.
      if (grouped[other] || !otherPrint || !otherPrint->isSameRecording(*print)) continue;
      grouped[other] = true;
      positions.push_back(other);
      group.push_back(songs[other]);
    }
    if (group.size() == 1) continue;

    // The keeper is chosen from a copy of the group, so `group` stays parallel to `positions` and
    // the index found fits both. With positions 1, 4 and 6 and keeper index 1, positions 1 and 6
    // are dropped.
    const auto keeper = std::ranges::find(group, chooseDuplicateKeeper(group)) - group.begin();
    for (const std::size_t position : positions) dropped[position] = position != positions[keeper];
  }
  return dropped;
}

}  // namespace velmora
