/*
 * Loads recipe texts and makes spices by type name. load fetches a text; loadText parses its
 * recipe tags, keeps the recipes that have a distance and sorts the whole list again, so that
 * texts loaded one after another share one order. Parsing a recipe comes back here through
 * createSpice, which looks the type up in a fixed table and initializes the new spice.
 */
#include "mix/recipes/recipe_list.h"

#include "core/bounded_sort.h"
#include "core/text/encoding.h"
#include "core/text/loose.h"
#include "core/text/no_case.h"
#include "mix/recipes/distances/acoustic_spice.h"
#include "mix/recipes/distances/association_spice.h"
#include "mix/recipes/distances/combo_spice.h"
#include "mix/recipes/distances/fixed_spice.h"
#include "mix/recipes/distances/jitter_spice.h"
#include "mix/recipes/distances/modifier_spice.h"
#include "mix/recipes/feeds/feed_spice.h"
#include "mix/recipes/recipe_report.h"
#include "mix/recipes/rejectors/bumper_spice.h"
#include "mix/recipes/rejectors/constraint_spice.h"
#include "mix/recipes/rejectors/group_spice.h"
#include "mix/recipes/rejectors/variety_spice.h"
#include "net/read_source.h"

namespace velmora {
namespace {

// Reading, running and destroying a spice all recurse into those nested in it.
constexpr int kDeepestNesting = 32;

// Gives each spice type a function of the same signature, so that the table can hold plain
// function pointers.
template <class Kind>
std::unique_ptr<Spice> makeSpice() {
  return std::make_unique<Kind>();
}

struct SpiceType {
  std::string_view name;
  std::unique_ptr<Spice> (*make)();
};

// "buddy", "lyrics", "lyricstyle", "related", "voxcue" and "discovery" are reserved, and give no
// spice, like any other word.
constexpr SpiceType kSpiceTypes[] = {
    {"acoustic", makeSpice<AcousticSpice>},     {"associations", makeSpice<AssociationSpice>},
    {"bumper", makeSpice<BumperSpice>},         {"combo", makeSpice<ComboSpice>},
    {"constraint", makeSpice<ConstraintSpice>}, {"feed", makeSpice<FeedSpice>},
    {"fixed", makeSpice<FixedSpice>},           {"group", makeSpice<GroupSpice>},
    {"jitter", makeSpice<JitterSpice>},         {"modifier", makeSpice<ModifierSpice>},
    {"variety", makeSpice<VarietySpice>},
};

}  // namespace

bool RecipeList::load(std::string_view source) {
  const auto text = readTextSource(multiByteToWide(source));
  if (text) loadText(*text);
  return text.has_value();
}

void RecipeList::loadText(std::string_view text) {
  for (TagWalker tag(text); tag.next();) {
    if (tag.name() != "recipe") continue;
    auto recipe = std::make_unique<Recipe>(tag.attributes().wideText("name"));
    if (recipe->parseRecipe(tag.attributes(), tag.takeBody())) {
      recipes_.push_back(std::move(recipe));
    } else {
      reportRecipeProblem("Failed to initialize recipe: " + tag.attributes().text("name"));
    }
  }
  // Sorting moves the owning pointers and not the recipes, so a pointer from findRecipe stays
  // valid after another load.
  boundedSort(recipes_, [](const auto& a, const auto& b) {
    return compareLoose(a->getName(), b->getName()) < 0;
  });
}

std::vector<std::wstring> RecipeList::getRecipeNames() const {
  std::vector<std::wstring> names;
  names.reserve(recipes_.size());
  for (const auto& recipe : recipes_) names.push_back(recipe->getName());
  return names;
}

Recipe* RecipeList::findRecipe(std::wstring_view name) const {
  // The list is sorted by a loose comparison but searched by an exact one, so a name that differs
  // only in case is not found. Of several recipes with the same name, the first in the list is
  // returned.
  for (const auto& recipe : recipes_) {
    if (recipe->getName() == name) return recipe.get();
  }
  return nullptr;
}

std::unique_ptr<Spice> RecipeList::createSpice(const SpiceElement& element) {
  const std::string name = element.attributes.text("type");
  for (const SpiceType& type : kSpiceTypes) {
    // Case does not matter here: "Combo" and "combo" both give a ComboSpice.
    if (!equalsNoCase(type.name, name)) continue;
    auto spice = type.make();
    // The depth is tested before init because init reads the nested spices. Depth 32 is still
    // read, while 33 is refused without going deeper.
    if (element.depth <= kDeepestNesting && spice->init(element)) return spice;
    // The loop goes on after the report, but no other entry has the same name, so the result is
    // null.
    element.report("Spice " + name + " was unable to initialize");
  }
  return nullptr;
}

}  // namespace velmora
