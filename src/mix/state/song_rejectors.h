#pragma once

#include "mix/state/mix_state.h"

namespace velmora {

// Two songs are twins when their fingerprints match, or their artist and title do.

// Refuses a song that is in the mix already, and its twins.
class DuplicateSongRejector final : public SongRejector {
 public:
  Rejection reject(MixState& state, const Song& candidate) override;
  std::wstring_view getName() const override { return L"DuplicateSongRejector"; }
};

// Refuses the listed songs and their twins.
class SpecificSongRejector final : public SongRejector {
 public:
  explicit SpecificSongRejector(SongSpan songs) : songs_(songs.begin(), songs.end()) {}

  Rejection reject(MixState& state, const Song& candidate) override;
  std::wstring_view getName() const override { return L"SpecificSongRejector"; }

 private:
  Songs songs_;
};

// Defers the listed songs while it is enabled.
class ToggledSongRejector final : public SongRejector {
 public:
  explicit ToggledSongRejector(SongSpan songs) : songs_(songs.begin(), songs.end()) {}

  Rejection reject(MixState& state, const Song& candidate) override;
  std::wstring_view getName() const override { return L"ToggledSongRejector"; }

  bool enabled = true;

 private:
  Songs songs_;
};

void addDuplicateSongRejector(MixState& state);
void addSpecificSongRejector(MixState& state, SongSpan songs);
// The artist gap, then the rule against duplicates: every mix has these two.
void addDuplicateRejectors(MixState& state, MixSize artistGap);
// Variety, then those two.
void addStandardRejectors(MixState& state, int variety, MixSize artistGap);

}  // namespace velmora
