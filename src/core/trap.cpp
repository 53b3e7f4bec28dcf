#include "core/trap.h"

#include <string>

#include "core/log.h"

namespace velmora {

void reportTrappedException(std::wstring_view where) noexcept {
  try {
    logMessage(std::wstring(L"Trapped exception in ").append(where));
  } catch (...) {
    // The exception being reported may well be that memory has run out.
  }
}

}  // namespace velmora
