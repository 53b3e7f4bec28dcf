#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Windows registry. On POSIX nothing is found and nothing can be written.

namespace velmora {

enum class RegistryRoot { localMachine, currentUser };

// A text value as stored (never expanded), or a 32-bit number in lower-case hexadecimal. None for a
// missing key or value and for every other type.
std::optional<std::wstring> readRegistryString(RegistryRoot root, std::wstring_view key,
                                               std::wstring_view name);

// The key must exist.
bool writeRegistryString(RegistryRoot root, std::wstring_view key, std::wstring_view name,
                         std::wstring_view text);

}  // namespace velmora
