#pragma once

#include <string_view>

#include "library/records/song.h"

namespace velmora {

template <class Member>
class BasicMixState;

enum class Rejection {
  none,
  deferrable,  // Not now; the candidate may come back later in the mix.
  final,
};

// One reason to keep a candidate out of a mix.
template <class Member>
class Rejector {
 public:
  virtual ~Rejector() = default;

  virtual Rejection reject(BasicMixState<Member>& state, const Member& candidate) = 0;
  virtual std::wstring_view getName() const = 0;
};

using SongRejector = Rejector<Song>;
using ProfileRejector = Rejector<MixItem>;

}  // namespace velmora
