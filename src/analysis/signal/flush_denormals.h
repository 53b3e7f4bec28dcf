#pragma once

#include <xmmintrin.h>

namespace velmora {

// While it lives, results too small for a normal number become 0 on this thread. In digital silence
// a recursive filter decays into denormals, which many processors handle a hundred times slower.
class FlushDenormals {
 public:
  FlushDenormals() { _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON); }
  ~FlushDenormals() { _MM_SET_FLUSH_ZERO_MODE(modeBefore_); }
  FlushDenormals(const FlushDenormals&) = delete;
  FlushDenormals& operator=(const FlushDenormals&) = delete;

 private:
  unsigned modeBefore_ = _MM_GET_FLUSH_ZERO_MODE();
};

}  // namespace velmora
