#pragma once

#include <array>
#include <atomic>

namespace velmora {

// The part an artist plays in a song. The values are the ids of the matching filter fields.
enum class ArtistRole {
  any = -1,
  main = 1,
  composer = 14,
  conductor = 15,
  orchestra = 16,
  lyricist = 17,
};

// In the order in which a song lists its artists.
inline constexpr std::array kArtistRoles = {ArtistRole::main, ArtistRole::composer,
                                            ArtistRole::conductor, ArtistRole::lyricist,
                                            ArtistRole::orchestra};

// The role in which a song counts as one of an artist's songs.
inline std::atomic<ArtistRole> artistRole{ArtistRole::main};

}  // namespace velmora
