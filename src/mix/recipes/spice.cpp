#include "mix/recipes/spice.h"

#include "mix/recipes/recipe.h"

namespace velmora {

// Enters a spice in its recipe: sources and rejectors join lists in the order they are attached,
// while a distance goes through replaceDistance.
bool SourceSpice::attach(Recipe& recipe) {
  recipe.sourceSpices_.push_back(this);
  return true;
}

bool DistanceSpice::attach(Recipe& recipe) {
  recipe.replaceDistance(*this);
  return true;
}

bool RejectorSpice::attach(Recipe& recipe) {
  recipe.rejectorSpices_.push_back(this);
  return true;
}

}  // namespace velmora
