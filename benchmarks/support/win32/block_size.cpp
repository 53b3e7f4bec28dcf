/*
 * Asks the Microsoft C runtime for the size of a heap block.
 */
#include "benchmarks/support/block_size.h"

#include <malloc.h>

namespace velmora::bench {

std::size_t blockSize(void* block) { return _msize(block); }

}  // namespace velmora::bench
