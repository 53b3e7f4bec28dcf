/*
 * Turns the name of a grouping, in upper or lower case, into a GroupType for groupType to return.
 * The installed rejector is not told of it.
 */
#include "mix/recipes/rejectors/group_spice.h"

#include "core/text/no_case.h"

namespace velmora {

bool GroupSpice::init(const SpiceElement& element) {
  const std::string type = element.attributes.text("type");
  if (equalsNoCase(type, "album")) {
    groupType_ = GroupType::album;
  } else if (equalsNoCase(type, "tit1-album")) {
    groupType_ = GroupType::tit1Album;
  } else if (equalsNoCase(type, "tit1-global")) {
    groupType_ = GroupType::tit1Global;
  } else {
    // The type then stays tit1Album, and the spice still enters the recipe.
    element.reportInvalid("Grouping type", type);
  }
  return true;
}

bool GroupSpice::install(const SpiceRun&, MixState& state, StateRole) {
  state.addRejector<GroupingRejector>();
  return true;
}

}  // namespace velmora
