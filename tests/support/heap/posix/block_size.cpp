/*
 * Asks the C library for a block's usable size, which can exceed the size requested.
 */
#include "support/heap/block_size.h"

#include <malloc.h>

namespace velmora {

std::size_t blockSize(void* block) { return malloc_usable_size(block); }

}  // namespace velmora
