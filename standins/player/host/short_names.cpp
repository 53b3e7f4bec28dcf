/*
 * Translates between an entry's real name and its short one by listing the folder that holds it.
 * Both public functions first test the name's text, so the listing is made only for names that may
 * need it.
 */
#include "standins/player/host/short_names.h"

#include <windows.h>

#include "core/text/encoding.h"

namespace velmora::standin {
namespace {

enum class Towards { shortName, longName };

// Gives the name back unchanged when the folder cannot be listed or no entry matches.
std::string translateName(const std::string& folder, const std::string& name, Towards towards) {
  std::string result = name;
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileW(multiByteToWide(folder + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return result;
  do {
    const std::string longName = wideToMultiByte(entry.cFileName);
    const std::string shortName = wideToMultiByte(entry.cAlternateFileName);
    // An entry without a short name has an empty alternate name, which must not replace the real
    // one.
    if (towards == Towards::shortName && name == longName && !shortName.empty()) result = shortName;
    if (towards == Towards::longName && name == shortName) result = longName;
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return result;
}

}  // namespace

std::string reachableName(const std::string& folder, const std::string& name) {
  const bool opens = name.find_first_of(R"("*<>?\|)") == std::string::npos &&
                     !name.ends_with('.') && !name.ends_with(' ');
  return opens ? name : translateName(folder, name, Towards::shortName);
}

std::string realName(const std::string& folder, const std::string& name) {
  // A tilde is only a hint: a real name may hold one too, and then it matches no short name and
  // stays.
  const bool mayBeShort = name.find('~') != std::string::npos;
  return mayBeShort ? translateName(folder, name, Towards::longName) : name;
}

}  // namespace velmora::standin
