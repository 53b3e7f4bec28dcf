#pragma once

#include <array>
#include <utility>

#include "mix/recipes/distances/weight_distances.h"
#include "mix/recipes/distances/wrapping_spice.h"

namespace velmora {

// Passes its nested distance through tables of weights. No recipe file can fill them: the "relate"
// tags in its body carry no meaning.
class AssociationSpice final : public WrappingSpice {
 public:
  bool init(const SpiceElement& element) override {
    return readNested(element, "Association spice contains no core distance");
  }

  SongDistancePtr distanceForSeed(const SpiceRun& run, Song& seed) override {
    return distanceForSeeds(run, std::array{&seed});
  }
  bool canBlend() const override { return true; }

 private:
  template <class Key>
  static SongDistancePtr weighted(SongDistancePtr inner,
                                  const std::map<const Key*, double>& table) {
    if (table.empty()) return inner;
    return std::make_unique<WeightDistance<Key>>(std::move(inner), table, 1.0);
  }

  SongDistancePtr wrap(const SpiceRun&, SongDistancePtr inner) const override {
    return weighted(weighted(weighted(std::move(inner), byArtist_), byAlbum_), bySong_);
  }

  ArtistWeightDistance::Table byArtist_;
  AlbumWeightDistance::Table byAlbum_;
  SongWeightDistance::Table bySong_;
};

}  // namespace velmora
