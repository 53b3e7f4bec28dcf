#pragma once

#include <string>

// A Unix folder can hold names that Windows lists but cannot open, such as "R.E.M." or "Why?.mp3".
// Wine gives each a short name that does open.

namespace velmora::standin {

// The name under which the entry `name` of `folder` can be opened: usually that name itself.
std::string reachableName(const std::string& folder, const std::string& name);
// The other way round.
std::string realName(const std::string& folder, const std::string& name);

}  // namespace velmora::standin
