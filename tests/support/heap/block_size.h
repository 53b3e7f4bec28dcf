#pragma once

#include <cstddef>

namespace velmora {

// The size of a block that malloc gave.
std::size_t blockSize(void* block);

}  // namespace velmora
