#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

std::uint32_t currentProcessId();

// At least 1.
int processorCount();

// The full path of the program that this code runs in; empty when the system cannot tell.
std::wstring executablePath();

// Runs `program` without a console window and waits for it. `arguments` starts with the program's
// own name; each one arrives whole, whatever it holds. True when the program ends in time with exit
// code 0. One that outlasts the wait is left running.
bool runProgram(std::wstring_view program, std::span<const std::wstring> arguments,
                std::chrono::milliseconds wait = std::chrono::seconds(60));

}  // namespace velmora
