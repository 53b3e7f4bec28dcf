#include "mix/state/mix_state.h"

namespace velmora {

template <class Member>
void BasicMixState<Member>::setLimit(MixSize limit) {
  unit_ = limit.unit;
  misses_ = 0;
  if (isUnit(unit_)) remaining_ = limitInBaseUnits(limit);
}

template <class Member>
bool BasicMixState<Member>::tryAdd(Member& offered) {
  if (!isUnit(unit_)) return false;

  const Rejection rejection = isRejected(offered);
  if (rejection == Rejection::none) return acceptIfItFits(offered);

  Member* const substitute = firstAcceptableDeferred();
  if (rejection == Rejection::deferrable && deferred_.size() < kMostDeferred) {
    deferred_.push_back(&offered);
  }
  return !substitute || acceptIfItFits(*substitute);
}

template <class Member>
bool BasicMixState<Member>::tryAddAll(std::span<Member* const> offered) {
  for (Member* member : offered) {
    if (!tryAdd(*member)) return false;
  }
  return true;
}

template <class Member>
Rejection BasicMixState<Member>::isRejected(const Member& candidate) {
  for (const auto& rejector : rejectors_) {
    const Rejection rejection = rejector->reject(*this, candidate);
    if (rejection != Rejection::none) return rejection;
  }
  return Rejection::none;
}

template <class Member>
bool BasicMixState<Member>::defer(Member& member, bool atFront) {
  if (contains(accepted_, &member) || contains(deferred_, &member)) return false;
  if (atFront) {
    deferred_.insert(deferred_.begin(), &member);
  } else if (deferred_.size() < kMostDeferred) {
    deferred_.push_back(&member);
  }
  return true;
}

// It stays deferred: the rule against duplicates keeps it from being taken twice.
template <class Member>
Member* BasicMixState<Member>::firstAcceptableDeferred() {
  for (Member* member : deferred_) {
    if (isRejected(*member) == Rejection::none) return member;
  }
  return nullptr;
}

template <class Member>
bool BasicMixState<Member>::acceptIfItFits(Member& candidate) {
  const std::int64_t size = sizeIn(unit_, candidate);
  if (remaining_ < size) return ++misses_ < kMostMisses;

  accepted_.push_back(&candidate);
  remaining_ -= size;
  for (const Listener& listener : listeners_) listener(*this, candidate);
  return remaining_ > 0;
}

template class BasicMixState<Song>;
template class BasicMixState<MixItem>;

}  // namespace velmora
