#pragma once

#include "library/records/profile.h"
#include "mix/song_lists.h"

namespace velmora {

// How loud and lively something is; 0 for a song that is not analysed.
double songLevel(const Song& song);
double profileLevel(const Profile& profile);

// Takes turns between the louder half and the quieter half, each shuffled.
void orderByLevel(std::span<Song*> songs);

// Rotates the list so that it opens with its three loudest neighbours, which may wrap past the end.
void rotateToLoudest(std::span<Song*> songs);
void rotateToLoudest(std::span<MixItem*> items);

}  // namespace velmora
