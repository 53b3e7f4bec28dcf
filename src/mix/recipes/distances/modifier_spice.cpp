/*
 * Turns the modifier tags of an element into entries, each with an optional condition and a
 * constant or computed factor, and divides the nested spice's distance by the factors that apply.
 * init gathers the entries and the nested spice; wrap then hands the entries to a
 * ModifierDistance, which evaluates them for each candidate. That distance only refers to the
 * spice's entry list, so the spice must outlive it and the list must not change meanwhile.
 */
#include "mix/recipes/distances/modifier_spice.h"

#include <algorithm>

#include "filter/seed_references.h"

namespace velmora {
namespace {

class ConstantModifierEntry final : public ModifierEntry {
 public:
  ConstantModifierEntry(ExprPtr condition, double value)
      : ModifierEntry(std::move(condition)), value_(value) {}

  double factor(const SpiceRun&, const Song&) const override { return value_; }

 private:
  double value_;
};

class ExpressionModifierEntry final : public ModifierEntry {
 public:
  ExpressionModifierEntry(ExprPtr condition, ExprPtr expression)
      : ModifierEntry(std::move(condition)), expression_(std::move(expression)) {}

  double factor(const SpiceRun& run, const Song& song) const override {
    return run.evaluate(*expression_, &song);
  }

 private:
  ExprPtr expression_;
};

}  // namespace

double ModifierDistance::distance(const Song& candidate) const {
  double distance = innerDistance(candidate);
  // Factors compound: a distance of 12 with applying factors 2 and 3 ends at 12 / 2 / 3 = 2.
  for (const auto& entry : entries_) {
    if (entry->condition && run_.evaluate(*entry->condition, &candidate) == 0) continue;
    const double factor = entry->factor(run_, candidate);
    // A constant factor is above 0 by the time it gets here, but an expression can still yield 0.
    if (factor != 0) distance /= factor;
  }
  return distance;
}

bool ModifierSpice::init(const SpiceElement& element) {
  for (TagWalker tag(element.body); tag.next();) {
    if (tag.name() == "modifier") {
      readEntry(element, tag.attributes());
    } else if (auto nested = element.nestedDistance(tag)) {
      // A later nested distance replaces an earlier one, so the last in the body counts.
      nested_ = std::move(nested);
    }
  }
  return nested_ && !entries_.empty();
}

void ModifierSpice::readEntry(const SpiceElement& element, const Attributes& attributes) {
  constexpr std::string_view kWeight = "Modifier weight";

  ExprPtr condition = element.expression(attributes.text("cond"), "Modifier condition");
  const std::string text = attributes.text("weight");
  NumberOrExpression weight = element.numberOrExpression(text, kWeight);
  // When the weight gives no entry, the condition read above is dropped with it.
  if (weight.expression) {
    entries_.push_back(std::make_unique<ExpressionModifierEntry>(std::move(condition),
                                                                 std::move(weight.expression)));
  } else if (weight.number && *weight.number > 0) {
    entries_.push_back(
        std::make_unique<ConstantModifierEntry>(std::move(condition), *weight.number));
  } else if (weight.number || text.empty()) {
    element.reportInvalid(kWeight, text);
  }
}

SongDistancePtr ModifierSpice::wrap(const SpiceRun& run, SongDistancePtr inner) const {
  return std::make_unique<ModifierDistance>(run, entries_, std::move(inner));
}

bool ModifierSpice::canBlend() const {
  // Pooled seeds offer no single seed by which such a condition could be judged.
  const auto speaksOfSeed = [](const auto& entry) {
    return entry->condition && countSeedReferences(*entry->condition) > 0;
  };
  return nested_->canBlend() && std::ranges::none_of(entries_, speaksOfSeed);
}

}  // namespace velmora
