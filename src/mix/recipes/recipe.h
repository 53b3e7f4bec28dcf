#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mix/recipes/recipe_input.h"
#include "mix/recipes/spice.h"

namespace velmora {

// A named blend of spices. It plays each role by handing it on to the spices that have it.
class Recipe final : public SourceSpice, public DistanceSpice, public RejectorSpice {
 public:
  explicit Recipe(std::wstring name) : name_(std::move(name)) {}

  // From a "recipe" element. False when it has no distance; such a recipe must not be run.
  bool parseRecipe(const Attributes& attributes, std::string_view body);
  // A distance spice replaces the one before it.
  void add(std::unique_ptr<Spice> spice);

  const std::wstring& getName() const { return name_; }
  bool isDefault() const { return isDefault_; }
  const std::vector<std::unique_ptr<RecipeInput>>& inputs() const { return inputs_; }
  std::vector<ParamValue> paramValues() const;
  // Whether a run pools several seeds, or uses the first alone.
  bool shouldBlend() const { return aggregate_ && canBlend(); }

  bool attach(Recipe&) override { return false; }
  // These two ask every spice, and answer whether all agreed.
  bool prepare(const SpiceRun& run, SongSpan seeds) override;
  bool install(const SpiceRun& run, MixState& state, StateRole role) override;

  SourceDistancePtr distanceForSources(const SpiceRun& run,
                                       std::span<MixItem* const> sources) override {
    return distance_->distanceForSources(run, sources);
  }
  SourceDistancePtr distanceForSource(const SpiceRun& run, const MixItem& source) override {
    return distance_->distanceForSource(run, source);
  }
  SongDistancePtr distanceForSeeds(const SpiceRun& run, SongSpan seeds) override {
    return distance_->distanceForSeeds(run, seeds);
  }
  SongDistancePtr distanceForSeed(const SpiceRun& run, Song& seed) override {
    return distance_->distanceForSeed(run, seed);
  }
  bool canBlend() const override { return distance_->canBlend(); }

 private:
  friend class SourceSpice;
  friend class DistanceSpice;
  friend class RejectorSpice;

  void parseInput(const Attributes& attributes);
  void parseSpice(const Attributes& attributes, std::string_view body);
  void replaceDistance(DistanceSpice& distance);

  std::wstring name_;
  bool aggregate_ = false;
  bool isDefault_ = false;
  std::vector<std::unique_ptr<RecipeInput>> inputs_;

  std::vector<std::unique_ptr<Spice>> spices_;
  // The same spices, by role.
  std::vector<SourceSpice*> sourceSpices_;
  std::vector<RejectorSpice*> rejectorSpices_;
  DistanceSpice* distance_ = nullptr;
};

// "Original": the plain mix, at style weight 20 and without variety.
std::unique_ptr<Recipe> makeOriginalRecipe();

}  // namespace velmora
