#pragma once

#include <span>

#include "mix/recipes/spice_element.h"
#include "mix/recipes/spice_run.h"

namespace velmora {

class Recipe;

// One ingredient of a recipe, in one or more of the three roles below. A run may change a spice, so
// a recipe serves one run at a time.
class Spice {
 public:
  virtual ~Spice() = default;

  // Reads the spice's element; false when it cannot serve.
  virtual bool init(const SpiceElement&) { return true; }
  // Enters the recipe in each of its roles; false when it has none.
  virtual bool attach(Recipe&) { return false; }
  virtual DistanceSpice* asDistanceSpice() { return nullptr; }
};

// Adds candidates before a run.
class SourceSpice : public virtual Spice {
 public:
  bool attach(Recipe& recipe) override;

  virtual bool prepare(const SpiceRun& run, SongSpan seeds) = 0;
};

// Ranks the candidates. Null is the answer for a kind of seed that the spice cannot measure from.
class DistanceSpice : public virtual Spice {
 public:
  using SourceDistancePtr = std::unique_ptr<ProfileSourceDistance>;

  bool attach(Recipe& recipe) override;
  DistanceSpice* asDistanceSpice() override { return this; }

  virtual SourceDistancePtr distanceForSources(const SpiceRun&, std::span<MixItem* const>) {
    return nullptr;
  }
  virtual SourceDistancePtr distanceForSource(const SpiceRun&, const MixItem&) { return nullptr; }
  virtual SongDistancePtr distanceForSeeds(const SpiceRun& run, SongSpan seeds) = 0;
  virtual SongDistancePtr distanceForSeed(const SpiceRun& run, Song& seed) = 0;
  // Whether the results for several seeds may be pooled.
  virtual bool canBlend() const { return false; }
};

// Turns candidates away.
class RejectorSpice : public virtual Spice {
 public:
  bool attach(Recipe& recipe) override;

  // The spice must outlive the state.
  virtual bool install(const SpiceRun& run, MixState& state, StateRole role) = 0;
};

}  // namespace velmora
