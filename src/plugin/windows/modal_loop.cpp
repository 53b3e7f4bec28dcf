/*
 * Counts the modal loops under way, so that a quit can mark them all as abandoned.
 */
#include "plugin/windows/modal_loop.h"

#include <windows.h>

#include <utility>

namespace velmora {
namespace {

// These outlive the front end, as the loops do.
int loopsUnderWay = 0;
unsigned timesAbandoned = 0;

void pinThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                     reinterpret_cast<LPCWSTR>(&loopsUnderWay), &module);
}

}  // namespace

std::intptr_t runModalLoop(const std::function<std::intptr_t()>& loop) {
  const unsigned before = timesAbandoned;
  ++loopsUnderWay;
  const std::intptr_t result = loop();
  // Of nested loops, each finds the number changed when it ends. The count is already back at zero
  // by then, so the throw must come before the decrement.
  if (timesAbandoned != before) throw QuitDuringModalLoop();
  --loopsUnderWay;
  return result;
}

void abandonModalLoops() {
  if (std::exchange(loopsUnderWay, 0) == 0) return;
  ++timesAbandoned;
  pinThisModule();
}

}  // namespace velmora
