#pragma once

#include <span>
#include <string>

namespace velmora {

// The line from which a program recovers exactly these arguments, the first being its own name.
std::wstring buildCommandLine(std::span<const std::wstring> arguments);

}  // namespace velmora
