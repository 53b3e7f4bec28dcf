#pragma once

#include <string_view>
#include <utility>

namespace velmora {

// Logs "Trapped exception in " and the place.
void reportTrappedException(std::wstring_view where) noexcept;

// Runs `action`, reporting whatever it throws. True when it ran to its end.
template <typename Action>
bool trapExceptions(std::wstring_view where, Action&& action) noexcept {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    reportTrappedException(where);
    return false;
  }
}

// The result of `action`, or `fallback` after reporting whatever it throws.
template <typename Result, typename Action>
Result trapExceptions(std::wstring_view where, Result fallback, Action&& action) noexcept {
  try {
    return std::forward<Action>(action)();
  } catch (...) {
    reportTrappedException(where);
    return fallback;
  }
}

}  // namespace velmora
