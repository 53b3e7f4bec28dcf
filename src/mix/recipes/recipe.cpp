/*
 * Builds a recipe from its tags and spreads a run over its spices. parseRecipe turns input tags
 * into controls and spice tags into spices, which add stores and then asks to attach themselves.
 * spices_ owns them, while the role lists and distance_ hold plain pointers to the same objects.
 * In a run, prepare goes to the source spices and install to the rejector spices. A faulty tag is
 * reported and passed over; only the lack of a distance makes parsing fail.
 */
#include "mix/recipes/recipe.h"

#include "mix/recipes/distances/acoustic_spice.h"
#include "mix/recipes/recipe_list.h"
#include "mix/recipes/recipe_report.h"
#include "mix/recipes/rejectors/variety_spice.h"

namespace velmora {
namespace {

std::unique_ptr<RecipeInput> readCheckbox(const Attributes& attributes) {
  auto checkbox = std::make_unique<CheckboxInput>(attributes.wideText("param"));
  checkbox->label = attributes.wideText("label");
  checkbox->checked = attributes.isOn("value");
  return checkbox;
}

std::unique_ptr<RecipeInput> readSlider(const Attributes& attributes) {
  auto slider = std::make_unique<SliderInput>(attributes.wideText("param"));
  slider->label = attributes.wideText("label");
  slider->minLabel = attributes.wideText("minLabel");
  slider->maxLabel = attributes.wideText("maxLabel");
  slider->min = attributes.decimal("min");
  slider->max = attributes.decimal("max");
  slider->value = attributes.decimal("value");
  return slider;
}

}  // namespace

bool Recipe::parseRecipe(const Attributes& attributes, std::string_view body) {
  aggregate_ = attributes.isOn("aggregate");
  // Any text that is not empty sets this, even "0".
  isDefault_ = !attributes.text("default").empty();
  for (TagWalker tag(body); tag.next();) {
    if (tag.name() == "input") {
      parseInput(tag.attributes());
    } else if (tag.name() == "spice") {
      parseSpice(tag.attributes(), tag.takeBody());
    } else {
      reportRecipeProblem(name_, "Unexpected tag: \"" + std::string(tag.name()) + '"');
    }
  }
  if (!distance_) reportRecipeProblem(name_, "Recipe has no distance");
  return distance_ != nullptr;
}

void Recipe::parseInput(const Attributes& attributes) {
  const std::string type = attributes.text("type");
  if (type == "checkbox") {
    inputs_.push_back(readCheckbox(attributes));
  } else if (type == "slider") {
    inputs_.push_back(readSlider(attributes));
  } else {
    reportRecipeProblem(name_, "Unknown control type: " + type);
  }
}

void Recipe::parseSpice(const Attributes& attributes, std::string_view body) {
  if (auto spice = RecipeList::createSpice({name_, attributes, body})) {
    add(std::move(spice));
  } else {
    reportRecipeProblem(name_, "Invalid spice type: " + attributes.text("type"));
  }
}

void Recipe::add(std::unique_ptr<Spice> spice) {
  // The recipe owns the spice before it attaches. The reference is to the spice itself and not to
  // its place in the vector, so it holds even if attaching removes an earlier distance from
  // spices_.
  Spice& added = *spices_.emplace_back(std::move(spice));
  added.attach(*this);
}

void Recipe::replaceDistance(DistanceSpice& distance) {
  // distance_ is switched first, because erasing destroys the old spice. For the first distance
  // the old pointer is null, and no stored spice matches it.
  const Spice* replaced = std::exchange(distance_, &distance);
  std::erase_if(spices_, [&](const auto& spice) { return spice.get() == replaced; });
}

std::vector<ParamValue> Recipe::paramValues() const {
  std::vector<ParamValue> values;
  values.reserve(inputs_.size());
  for (const auto& input : inputs_) values.push_back({input->param, input->currentValue()});
  return values;
}

bool Recipe::prepare(const SpiceRun& run, SongSpan seeds) {
  bool all = true;
  // Using &= instead of a short-circuiting && lets the later spices prepare even after one has
  // answered false. With no source spices the answer is true.
  for (SourceSpice* spice : sourceSpices_) all &= spice->prepare(run, seeds);
  return all;
}

bool Recipe::install(const SpiceRun& run, MixState& state, StateRole role) {
  bool all = true;
  for (RejectorSpice* spice : rejectorSpices_) all &= spice->install(run, state, role);
  return all;
}

std::unique_ptr<Recipe> makeOriginalRecipe() {
  // These spices never go through init, so they keep the settings they are constructed with.
  // aggregate_ stays false as well, so this recipe does not blend.
  auto recipe = std::make_unique<Recipe>(L"Original");
  recipe->add(std::make_unique<VarietySpice>());
  recipe->add(std::make_unique<AcousticSpice>());
  return recipe;
}

}  // namespace velmora
