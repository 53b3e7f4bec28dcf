#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "filter/filter_context.h"
#include "library/library.h"
#include "mix/runs/mix_method.h"
#include "mix/runs/mix_request.h"
#include "mix/runs/ranking.h"

namespace velmora {

// The songs that a run starts from.
struct RunSongs {
  SongSpan seeds;
  // Variety never skips these.
  SongSpan protectedSongs = {};
  // Those of an earlier result that still qualify keep their order, ahead of new songs.
  SongSpan previous = {};
};

// The working set of one run: where its candidates come from, and how they are ranked.
// The caller holds the library's guard for reading.
class MixContext {
 public:
  explicit MixContext(const Library& library) : libraries{&library} {}

  // The candidates: the songs of these libraries, unless there are explicit ones.
  std::vector<const Library*> libraries;
  Songs explicitCandidates;

  // What the expressions of a recipe are evaluated against; null in other runs.
  std::unique_ptr<FilterContext> filterContext;
  void makeFilterContext(std::span<const ParamValue> params);

  void reset();
  // Null at the end.
  Song* nextSong();
  // The next song that is analysed and selected.
  Song* nextCandidate(const SongSelector* selector);

  // Offers the candidates to the state, nearest first, until it wants no more.
  void selectByDistance(const SongSelector* selector, const ProfileDistance& distance,
                        MixState& state);

  // Empty without a seed.
  Songs run(MixMethod& method, const RunSongs& songs, const MixRules& rules);
  Songs mixFromSeeds(SongSpan seeds, const MixRequest& request);

 private:
  std::size_t songCount() const;
  void fillNear(Song& seed, MixState& state, MixMethod& method, const MixRules& rules);

  std::size_t libraryIndex_ = 0;
  std::size_t songIndex_ = 0;
  Ranking<Song> ranking_;
};

}  // namespace velmora
