#pragma once

#include "analysis/signal/range.h"
#include "analysis/signal/signal_obj.h"

namespace velmora {

// From a song's first sound to the end of its last audible one, in ms.
inline Range audibleRange(const SignalObj& song) {
  constexpr int kStartLevel = 5;
  constexpr int kEndLevel = 50;
  return {song.FirstAbove(kStartLevel), song.LastAbove(kEndLevel)};
}

}  // namespace velmora
