/*
 * Picks artists and albums by profile, type or name. The nearest-profile searches come in two
 * forms: those with a target drop hidden records and measure the distance to it, those with a
 * measure use the caller's own; both end in nearestBy(), which ranks and cuts the list. The name
 * searches work on a copy of the library's list and erase what does not match.
 */
#include "library/search/group_search.h"

#include <algorithm>
#include <utility>

#include "core/text/no_case.h"

namespace velmora {
namespace {

bool isHidden(const Artist& artist) { return artist.has(ArtistFlag::unannounced); }
bool isHidden(const Album& album) { return album.unannounced; }

// With distances 0.4, -1 and 0.1 and a count of 2, the second record is dropped and the result is
// the third, then the first.
template <class Record>
std::vector<Record*> nearestBy(const std::vector<Record*>& records, const ProfileMeasure& measure,
                               std::size_t count, const GroupRejector& reject) {
  std::vector<std::pair<double, Record*>> ranked;
  for (Record* record : records) {
    // Records without a profile cannot be measured. The test of `reject` itself matters, since
    // calling an empty std::function throws.
    if (!record->getProfile() || (reject && reject(*record))) continue;
    const double distance = measure(*record->getProfile());
    if (distance >= 0) ranked.emplace_back(distance, record);
  }
  // Sorts by distance alone, so records equally far away keep their order in the library.
  std::ranges::stable_sort(ranked, {}, &std::pair<double, Record*>::first);

  // Fewer than `count` records may be left after the filtering, and the result is then shorter.
  std::vector<Record*> nearest(std::min(count, ranked.size()));
  for (std::size_t i = 0; i < nearest.size(); ++i) nearest[i] = ranked[i].second;
  return nearest;
}

template <class Record>
std::vector<Record*> nearestTo(std::vector<Record*> records, const Profile& target,
                               std::size_t count, const GroupRejector& reject) {
  std::erase_if(records, [](const Record* record) { return isHidden(*record); });
  // The square serves as well as the distance itself, because it ranks the records in the same
  // order.
  const auto measure = [&](const Profile& other) { return profileDistanceSquared(other, target); };
  return nearestBy(records, measure, count, reject);
}

std::vector<Album*> albumsNamed(std::vector<Album*> albums, std::wstring_view name) {
  std::erase_if(albums, [&](const Album* album) { return !equalsNoCase(album->name(), name); });
  return albums;
}

}  // namespace

std::vector<Artist*> findNearestArtists(const Library& library, const Profile& target,
                                        std::size_t count, const GroupRejector& reject) {
  return nearestTo(library.artists(), target, count, reject);
}

std::vector<Artist*> findNearestArtists(const Library& library, const ProfileMeasure& measure,
                                        std::size_t count, const GroupRejector& reject) {
  return nearestBy(library.artists(), measure, count, reject);
}

std::vector<Album*> findNearestAlbums(const Library& library, const Profile& target,
                                      std::size_t count, const GroupRejector& reject) {
  return nearestTo(library.albums(), target, count, reject);
}

std::vector<Album*> findNearestAlbums(const Library& library, const ProfileMeasure& measure,
                                      std::size_t count, const GroupRejector& reject) {
  return nearestBy(library.albums(), measure, count, reject);
}

std::vector<Artist*> findArtistsByType(const Library& library, std::int32_t typeCode) {
  std::vector<Artist*> artists = library.artists();
  std::erase_if(artists, [&](const Artist* artist) { return artist->typeCode() != typeCode; });
  return artists;
}

std::vector<Album*> findAlbums(const Library& library, std::wstring_view text) {
  // A path wins over the other readings of the text, and gives just the one album of that song.
  if (const Song* song = library.findSongByPath(text)) return {song->album()};

  constexpr std::wstring_view kJoint = L"@@";
  const std::size_t joint = text.find(kJoint);
  if (joint == std::wstring_view::npos) return albumsNamed(library.albums(), text);
  // Split at the first joint: "A@@B@@C" seeks the album "B@@C" of the artist "A". An unknown
  // artist gives an empty list, with no search of the other albums.
  const Artist* artist = library.findArtistByName(text.substr(0, joint));
  if (!artist) return {};
  return albumsNamed(artist->albums(), text.substr(joint + kJoint.size()));
}

}  // namespace velmora
