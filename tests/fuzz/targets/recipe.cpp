// A file of recipes, each of which then makes mixes.

#include "core/bytes.h"
#include "core/random.h"
#include "fuzz/fuzz_target.h"
#include "mix/recipes/feeds/feed_libraries.h"
#include "mix/recipes/recipe_list.h"
#include "mix/recipes/recipe_mix.h"
#include "mix/recipes/recipe_report.h"
#include "support/cache_image.h"
#include "support/library_builder.h"

namespace velmora {
namespace {

// The second library is turned into the bytes of a saved one and written to a scratch file, since
// loadFeed takes a path and not a library.
std::unique_ptr<Library> libraryWithAFeed() {
  auto library = generateLibrary(16);
  const Bytes feed = imageOf(*generateLibrary(20, 2));
  loadFeed(*library, scratchFile(L"friend.zbfeed", asText(feed)));
  return library;
}

void runRecipe(std::string_view input) {
  // Built on the first run and shared by the later ones, so a run pays only for its recipes and
  // mixes.
  static const auto library = libraryWithAFeed();
  const SongSpan songs = library->songs();
  recipeDiagnostics = false;
  // The same seed for each input makes a run depend on that input and not on the random draws of
  // the runs before it.
  seedRandom(1);

  RecipeList recipes;
  recipes.loadText(input);
  for (const std::wstring& name : recipes.getRecipeNames()) {
    // Has to be checked before the mixes below, which dereference the pointer.
    Recipe* recipe = recipes.findRecipe(name);
    require(recipe != nullptr, "a listed recipe is not found");
    mixFromSeedsWithRecipe(*library, songs.first(1), *recipe, {.size = {8}}, true);
    mixFromSeedsWithRecipe(*library, songs.last(2), *recipe,
                           {.size = {30, MixSizeUnit::minutes}, .artistGap = {1}}, false);
  }
}

Seeds recipeSeeds() { return documentedExamples(L"recipes.md", "xml"); }

}  // namespace

const FuzzTarget kRecipeTarget = {"recipe", runRecipe, recipeSeeds, 4096};

}  // namespace velmora
