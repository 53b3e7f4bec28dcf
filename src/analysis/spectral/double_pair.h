#pragma once

#include <emmintrin.h>

namespace velmora {

// Two doubles in one SSE2 register, with the usual arithmetic operators. They are kept in memory as
// plain doubles, because the 32-bit heap does not align to 16 bytes.
using DoublePair = __m128d;

inline DoublePair loadPair(const double* from) { return _mm_loadu_pd(from); }
inline void storePair(double* to, DoublePair pair) { _mm_storeu_pd(to, pair); }

}  // namespace velmora
