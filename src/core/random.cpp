#include "core/random.h"

#include <atomic>

namespace velmora {
namespace {

constinit std::atomic<std::uint32_t> randomState = 1;

// A linear congruential step, modulo 2^32.
constexpr std::uint32_t nextRandomState(std::uint32_t state) { return state * 214013 + 2531011; }

}  // namespace

void seedRandom(std::uint32_t seed) { randomState = seed; }

int randomNumber() {
  std::uint32_t state = randomState;
  while (!randomState.compare_exchange_weak(state, nextRandomState(state))) {
  }
  // The low bits of such a generator repeat too soon to be used.
  return static_cast<int>(nextRandomState(state) >> 16) & kRandomMax;
}

}  // namespace velmora
