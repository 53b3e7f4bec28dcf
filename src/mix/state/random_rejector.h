#pragma once

#include <type_traits>

#include "core/random.h"
#include "mix/state/mix_state.h"

namespace velmora {

// Skips a random share of the candidates, so that the mix reaches further from its seed.
template <class Member>
class BasicRandomRejector final : public Rejector<Member> {
 public:
  explicit BasicRandomRejector(double probability) : probability_(probability) {}

  Rejection reject(BasicMixState<Member>& state, const Member& candidate) override {
    if (probability_ <= 0 || state.isProtected(candidate)) return Rejection::none;
    return randomUnit() <= probability_ ? Rejection::final : Rejection::none;
  }

  std::wstring_view getName() const override {
    return std::is_same_v<Member, Song> ? L"RandomRejector" : L"RandomProfileRejector";
  }

 private:
  double probability_;
};

using RandomRejector = BasicRandomRejector<Song>;
using RandomProfileRejector = BasicRandomRejector<MixItem>;

// For each candidate that is let through, `variety` are skipped on average.
template <class Member>
void addRandomRejector(BasicMixState<Member>& state, int variety) {
  if (variety > 0) state.template addRejector<BasicRandomRejector<Member>>(1 - 1 / (variety + 1.0));
}

inline void addRandomProfileRejector(ProfileMixState& state, int variety) {
  addRandomRejector(state, variety);
}

}  // namespace velmora
