#pragma once

#include <string>

#include "library/tags/id3/id3_values.h"

namespace velmora {

// The body of the frame that holds this kind's value in a tag of `tagVersion`. Empty when there is
// nothing to write, which is never the case for comments and lyrics.
std::string frameBodyFor(ID3FrameKind kind, const ID3Values& values, int tagVersion);

}  // namespace velmora
