#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mix/recipes/recipe.h"

namespace velmora {

// Owns the recipes of the files it has loaded, in the order of their names.
class RecipeList {
 public:
  // From a file or an "http://" address. False only when it cannot be read: a recipe with a fault
  // is reported, and kept if it still has a distance.
  bool load(std::string_view source);
  void loadText(std::string_view text);

  std::vector<std::wstring> getRecipeNames() const;
  // By its exact name; null when there is none.
  Recipe* findRecipe(std::wstring_view name) const;

  // Null for an unknown type, and for a spice that cannot serve or is nested too deeply.
  static std::unique_ptr<Spice> createSpice(const SpiceElement& element);

 private:
  std::vector<std::unique_ptr<Recipe>> recipes_;
};

}  // namespace velmora
