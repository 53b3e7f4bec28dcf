#include "platform/registry.h"

#include <windows.h>

#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <type_traits>

namespace velmora {
namespace {

struct KeyCloser {
  void operator()(HKEY key) const { RegCloseKey(key); }
};
using UniqueKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

UniqueKey openKey(RegistryRoot root, std::wstring_view path, REGSAM access) {
  const HKEY base = root == RegistryRoot::localMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  HKEY key = nullptr;
  const LSTATUS status = RegOpenKeyExW(base, std::wstring(path).c_str(), 0, access, &key);
  return UniqueKey(status == ERROR_SUCCESS ? key : nullptr);
}

std::wstring hexadecimalText(DWORD number) {
  std::array<char, 2 * sizeof(number)> digits{};
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, 16).ptr};
}

}  // namespace

std::optional<std::wstring> readRegistryString(RegistryRoot root, std::wstring_view key,
                                               std::wstring_view name) {
  const UniqueKey opened = openKey(root, key, KEY_QUERY_VALUE);
  DWORD type = 0;
  DWORD size = 0;
  const auto query = [&](wchar_t* buffer) {
    return RegQueryValueExW(opened.get(), std::wstring(name).c_str(), nullptr, &type,
                            reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS;
  };
  if (!opened || !query(nullptr)) return std::nullopt;
  // With room to spare: a stored text need not be terminated, nor a whole number of units long.
  std::wstring data(size / sizeof(wchar_t) + 2, L'\0');
  if (!query(data.data())) return std::nullopt;

  if (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_NONE) {
    return data.substr(0, data.find(L'\0'));
  }
  if (type != REG_DWORD) return std::nullopt;
  DWORD number = 0;
  std::memcpy(&number, data.data(), sizeof(number));
  return hexadecimalText(number);
}

bool writeRegistryString(RegistryRoot root, std::wstring_view key, std::wstring_view name,
                         std::wstring_view text) {
  const UniqueKey opened = openKey(root, key, KEY_SET_VALUE);
  const std::wstring data(text);
  const auto size = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  return opened &&
         RegSetValueExW(opened.get(), std::wstring(name).c_str(), 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(data.c_str()), size) == ERROR_SUCCESS;
}

}  // namespace velmora
