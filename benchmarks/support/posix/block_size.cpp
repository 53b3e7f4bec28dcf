/*
 * Asks the C library how many bytes a heap block can hold, which may be more than were requested.
 */
#include "benchmarks/support/block_size.h"

#include <malloc.h>

namespace velmora::bench {

std::size_t blockSize(void* block) { return malloc_usable_size(block); }

}  // namespace velmora::bench
