#pragma once

#include <cstddef>

#include "plugin/mixing/mix_list.h"
#include "plugin/windows/menu.h"

namespace velmora {

// The context menu for a list of that kind in which `selected` rows are selected.
Menu buildListMenu(MixListKind kind, std::size_t selected);

}  // namespace velmora
