#pragma once

// A message box, a wizard page or a menu runs a message loop of its own, and from inside that loop
// the host can quit the plug-in and unload it. Whatever called the loop then belongs to objects
// that are gone, and must unwind to its door without touching them.

#include <cstdint>
#include <functional>

namespace velmora {

struct QuitDuringModalLoop {};

// Runs `loop` on the window thread and answers its result, or throws QuitDuringModalLoop.
std::intptr_t runModalLoop(const std::function<std::intptr_t()>& loop);

// For quitting. Makes the loops under way throw when they end, and, if there are any, keeps this
// module in memory for good, because they will return into it.
void abandonModalLoops();

}  // namespace velmora
