#pragma once

#include "filter/nodes/expr_node.h"

namespace velmora {

// The condition "by X": the artist's type when X is "men", "women", "groups" or "collaborations",
// else whether the artist's name contains X.
ExprPtr makeByNode(ExprPtr text);

}  // namespace velmora
