/*
 * Answers each read with nothing found and each write with failure, whatever the arguments.
 */
#include "platform/registry.h"

namespace velmora {

std::optional<std::wstring> readRegistryString(RegistryRoot, std::wstring_view, std::wstring_view) {
  return std::nullopt;
}

bool writeRegistryString(RegistryRoot, std::wstring_view, std::wstring_view, std::wstring_view) {
  return false;
}

}  // namespace velmora
