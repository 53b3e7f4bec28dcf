/*
 * Runs a recipe over a library, for a new mix or to replace the songs of an existing one. Both
 * entry points gather their songs and call runRecipe, which sets up the context, prepares the
 * recipe and lets the context run it through RecipeMethod. The filter context must hold the params
 * and a seed before prepare, since spices may evaluate their conditions there.
 */
#include "mix/recipes/recipe_mix.h"

namespace velmora {
namespace {

class RecipeMethod final : public MixMethod {
 public:
  RecipeMethod(Recipe& recipe, const SpiceRun& run) : recipe_(recipe), run_(run) {}

  void addRejectors(MixState& state, StateRole role) override {
    recipe_.install(run_, state, role);
  }

  SongDistancePtr distanceFor(Song& seed) override {
    // Expressions must see this seed, not the one left from an earlier call.
    run_.context.filterContext->seedSong = &seed;
    return recipe_.distanceForSeed(run_, seed);
  }

 private:
  Recipe& recipe_;
  SpiceRun run_;
};

Songs runRecipe(const Library& library, Recipe& recipe, RunKind kind, RunSongs songs,
                const MixRules& rules) {
  // front() and first(1) below need at least one seed.
  if (songs.seeds.empty()) return {};

  MixContext context(library);
  context.makeFilterContext(recipe.paramValues());
  context.filterContext->seedSong = songs.seeds.front();
  const SpiceRun run{context, library, kind};
  recipe.prepare(run, songs.seeds);

  // Only the seeds are cut to one; the protected songs stay as they were given. A remix keeps all
  // its seeds.
  if (kind == RunKind::mix && !recipe.shouldBlend()) songs.seeds = songs.seeds.first(1);
  RecipeMethod method(recipe, run);
  return context.run(method, songs, rules);
}

}  // namespace

Songs mixFromSeedsWithRecipe(const Library& library, SongSpan seeds, Recipe& recipe,
                             const MixRules& rules, bool protectSeeds) {
  const RunSongs songs{.seeds = seeds, .protectedSongs = protectSeeds ? seeds : SongSpan()};
  return runRecipe(library, recipe, RunKind::mix, songs, rules);
}

void remixCurrentMixWithRecipe(const Library& library, BySongs& mix, Recipe& recipe,
                               const MixRules& rules, bool protectPrevious) {
  const RunSongs songs{.seeds = mix.seeds(),
                       .protectedSongs = protectPrevious ? SongSpan(mix.songs()) : SongSpan(),
                       .previous = mix.songs()};
  // The run reads the mix's own songs, so they are replaced only once it has finished. Without
  // seeds the mix ends up empty.
  mix.setSongs(runRecipe(library, recipe, RunKind::remix, songs, rules));
}

}  // namespace velmora
