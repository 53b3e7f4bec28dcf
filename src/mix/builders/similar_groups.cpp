/*
 * Ranks the artists or albums of a library by how near their songs are to those of a given one.
 * findSimilarGroups() does the work for both kinds: it scores each candidate with
 * songListDistance(), sorts by the score and returns the nearest. That distance takes, for each
 * song of the wanted group, its nearest song in the candidate, and then the median of these
 * values.
 */
#include "mix/builders/similar_groups.h"

#include <algorithm>
#include <limits>

#include "mix/distances/seed_distance.h"

namespace velmora {
namespace {

constexpr std::size_t kLeastSongsInGroup = 4;

// The first song of the list decides whether its songs are weighted.
SongDistancePtr distanceFromMember(const Song& member, const Song& first, int styleWeight) {
  // One rule for the whole list keeps the distances comparable. If the first song has a profile, a
  // member without one borrows it rather than falling back to the plain distance.
  if (!first.getProfile()) return std::make_unique<SeedSongDistance>(member.analysis);
  const Profile* profile = member.getProfile() ? member.getProfile() : first.getProfile();
  return std::make_unique<WeightedProfileDistance>(*profile, styleWeight, member);
}

template <class Group>
std::vector<Group*> findSimilarGroups(const Library& library, const std::vector<Group*>& groups,
                                      const Group& wanted, int count) {
  const int styleWeight = hasListenerSettings(library)
                              ? library.getListenerSettings()->getStyleWeight()
                              : LibrarySettings::kDefaultStyleWeight;
  Songs wantedSongs = wanted.getSongs(nullptr);
  dropUnanalysed(wantedSongs);
  // With no analysed song to compare with, every candidate would get the same distance.
  if (wantedSongs.empty()) return {};

  struct Scored {
    double distance;
    Group* group;
  };
  std::vector<Scored> scored;
  for (Group* group : groups) {
    if (group == &wanted || !group->getProfile()) continue;
    Songs songs = group->getSongs(nullptr);
    // Counts the songs before the unanalysed ones are dropped, so fewer than four may be compared.
    // If none is left, songListDistance() gives kMissingProfileDistance.
    if (songs.size() < kLeastSongsInGroup) continue;
    dropUnanalysed(songs);
    scored.push_back({songListDistance(songs, wantedSongs, styleWeight), group});
  }
  // Stable, so groups at equal distance keep the library's order.
  std::ranges::stable_sort(scored, {}, &Scored::distance);

  std::vector<Group*> nearest;
  for (int i = 0; i < count && i < std::ssize(scored); ++i) nearest.push_back(scored[i].group);
  return nearest;
}

}  // namespace

double songListDistance(SongSpan a, SongSpan b, int styleWeight) {
  // An empty `b` would leave no median to dereference, and an empty `a` no first song.
  if (a.empty() || b.empty()) return kMissingProfileDistance;

  // One entry for each song of `b`, so swapping the lists can change the result.
  std::vector<double> nearest(b.size(), std::numeric_limits<double>::max());
  for (const Song* member : a) {
    const SongDistancePtr distance = distanceFromMember(*member, *a.front(), styleWeight);
    for (std::size_t i = 0; i < b.size(); ++i) {
      nearest[i] = std::min(nearest[i], distance->distance(*b[i]));
    }
  }
  // The upper middle for an even count: 5, 1, 9 and 3 give 5. A median keeps a few outliers in `b`
  // from deciding the result.
  const auto middle = nearest.begin() + std::ssize(nearest) / 2;
  std::ranges::nth_element(nearest, middle);
  return *middle;
}

std::vector<Artist*> findSimilarArtists(const Library& library, const Artist& artist, int count) {
  return findSimilarGroups(library, library.artists(), artist, count);
}

std::vector<Album*> findSimilarAlbums(const Library& library, const Album& album, int count) {
  return findSimilarGroups(library, library.albums(), album, count);
}

}  // namespace velmora
