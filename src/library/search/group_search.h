#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "library/library.h"

namespace velmora {

// How far a profile is from what is sought; negative for one that is not to be chosen.
using ProfileMeasure = std::function<double(const Profile&)>;
// True turns an artist or album away. May be empty.
using GroupRejector = std::function<bool(const MixItem&)>;

// The `count` artists or albums whose profiles are nearest, the nearest first. The forms with a
// target leave out the records that the listener has not been told of.
std::vector<Artist*> findNearestArtists(const Library& library, const Profile& target,
                                        std::size_t count, const GroupRejector& reject = {});
std::vector<Artist*> findNearestArtists(const Library& library, const ProfileMeasure& measure,
                                        std::size_t count, const GroupRejector& reject = {});
std::vector<Album*> findNearestAlbums(const Library& library, const Profile& target,
                                      std::size_t count, const GroupRejector& reject = {});
std::vector<Album*> findNearestAlbums(const Library& library, const ProfileMeasure& measure,
                                      std::size_t count, const GroupRejector& reject = {});

std::vector<Artist*> findArtistsByType(const Library& library, std::int32_t typeCode);

// The albums that `text` names: the path of one of their songs, "artist@@album", or an album's
// name.
std::vector<Album*> findAlbums(const Library& library, std::wstring_view text);

}  // namespace velmora
