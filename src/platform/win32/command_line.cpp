#include "platform/win32/command_line.h"

#include <string_view>

namespace velmora {
namespace {

// A program's name has no escapes, and no file name holds a quote.
std::wstring quoteProgramName(std::wstring name) {
  std::erase(name, L'"');
  const bool isOneWord = !name.empty() && name.find_first_of(L" \t") == name.npos;
  return isOneWord ? name : L'"' + name + L'"';
}

// Backslashes escape only where they lead up to a quote, the closing one included.
std::wstring quoteArgument(std::wstring_view argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'"') quoted.append(backslashes + 1, L'\\');
    backslashes = c == L'\\' ? backslashes + 1 : 0;
    quoted += c;
  }
  return quoted.append(backslashes, L'\\') + L'"';
}

}  // namespace

std::wstring buildCommandLine(std::span<const std::wstring> arguments) {
  if (arguments.empty()) return {};
  std::wstring line = quoteProgramName(arguments.front());
  for (const auto& argument : arguments.subspan(1)) line += L' ' + quoteArgument(argument);
  return line;
}

}  // namespace velmora
