#pragma once

#include "mix/recipes/spice.h"

namespace velmora {

// The base of the spices that adjust the distance of one spice nested in them.
class WrappingSpice : public DistanceSpice {
 public:
  SongDistancePtr distanceForSeeds(const SpiceRun& run, SongSpan seeds) final {
    return wrap(run, nested_->distanceForSeeds(run, seeds));
  }
  SongDistancePtr distanceForSeed(const SpiceRun& run, Song& seed) override {
    return wrap(run, nested_->distanceForSeed(run, seed));
  }

 protected:
  virtual SongDistancePtr wrap(const SpiceRun& run, SongDistancePtr inner) const = 0;

  // False, with the report, when the element's body holds no distance spice.
  bool readNested(const SpiceElement& element, std::string_view reportIfNone) {
    nested_ = element.lastNestedDistance();
    if (!nested_) element.report(reportIfNone);
    return nested_ != nullptr;
  }

  std::unique_ptr<DistanceSpice> nested_;
};

}  // namespace velmora
