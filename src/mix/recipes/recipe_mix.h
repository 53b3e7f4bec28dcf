#pragma once

#include "mix/recipes/recipe.h"
#include "mix/sources/by_songs.h"

// Runs in which a recipe ranks the candidates and brings its own variety. The caller holds the
// library's guard for reading.

namespace velmora {

// From the first seed alone, unless the recipe blends.
Songs mixFromSeedsWithRecipe(const Library& library, SongSpan seeds, Recipe& recipe,
                             const MixRules& rules, bool protectSeeds);

// From the seeds of `mix`; its edits play no part.
void remixCurrentMixWithRecipe(const Library& library, BySongs& mix, Recipe& recipe,
                               const MixRules& rules, bool protectPrevious);

}  // namespace velmora
