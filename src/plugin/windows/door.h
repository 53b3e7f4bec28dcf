#pragma once

#include <type_traits>

#include "core/trap.h"
#include "plugin/windows/modal_loop.h"

namespace velmora {

// Runs work that the host or Windows called us for. No exception gets out: it is logged under
// `where`, and the answer is then zero.
template <class Work>
std::invoke_result_t<Work> atDoor(const wchar_t* where, Work work) noexcept {
  try {
    return work();
  } catch (const QuitDuringModalLoop&) {
  } catch (...) {
    reportTrappedException(where);
  }
  return std::invoke_result_t<Work>();
}

}  // namespace velmora
