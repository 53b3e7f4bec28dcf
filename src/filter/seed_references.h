#pragma once

#include "filter/nodes/expr_node.h"

namespace velmora {

// How often the expression asks about the seed song.
int countSeedReferences(const ExprNode& expression);

}  // namespace velmora
