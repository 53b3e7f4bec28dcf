#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "mix/song_lists.h"
#include "mix/state/mix_size.h"
#include "mix/state/rejector.h"

namespace velmora {

// A mix in the making. It is offered candidates, best first, and takes those that no rejector
// turns away until it is full.
template <class Member>
class BasicMixState {
 public:
  using Members = std::vector<Member*>;
  using Listener = std::function<void(BasicMixState&, Member& accepted)>;

  static constexpr std::size_t kMostDeferred = 100;
  // The run ends when this many candidates were too large for what was left.
  static constexpr int kMostMisses = 10;

  BasicMixState() = default;
  explicit BasicMixState(MixSize limit) { setLimit(limit); }

  void setLimit(MixSize limit);
  // By tracks, seconds or bytes.
  void extendLimit(std::int64_t quantity) { remaining_ += quantity; }

  // Rejectors are asked in the order of their addition.
  template <class Kind, class... Arguments>
  Kind& addRejector(Arguments&&... arguments) {
    rejectors_.push_back(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
    return static_cast<Kind&>(*rejectors_.back());
  }
  void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }

  // What is protected is never skipped for variety's sake.
  void protect(std::span<Member* const> members) { appendAll(protected_, members); }
  bool isProtected(const Member& member) const { return contains(protected_, &member); }

  // Offers a candidate. When it is turned away, one that was deferred may join in its place.
  // False once there is no point in offering more.
  bool tryAdd(Member& offered);
  // Offers them in order; false when the state stopped the offering.
  bool tryAddAll(std::span<Member* const> offered);
  // Takes a member without asking the rejectors or counting its size.
  void insert(Member& member) { accepted_.push_back(&member); }

  // The answer of the first rejector that objects.
  Rejection isRejected(const Member& candidate);
  // False when it is accepted or deferred already. At the back, it is dropped if the list is full.
  bool defer(Member& member, bool atFront);

  // The mix, in the order of acceptance.
  const Members& accepted() const { return accepted_; }

 private:
  Member* firstAcceptableDeferred();
  bool acceptIfItFits(Member& candidate);

  std::int64_t remaining_ = 0;
  MixSizeUnit unit_ = MixSizeUnit::tracks;
  int misses_ = 0;
  std::vector<std::unique_ptr<Rejector<Member>>> rejectors_;
  std::vector<Listener> listeners_;
  Members protected_;
  Members deferred_;
  Members accepted_;
};

extern template class BasicMixState<Song>;
extern template class BasicMixState<MixItem>;

using MixState = BasicMixState<Song>;
// For mixes of artists and albums.
using ProfileMixState = BasicMixState<MixItem>;

}  // namespace velmora
