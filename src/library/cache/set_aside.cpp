/*
 * Gives a cache file a free name beside it by counting up from 1: with ".unreadable-1" and
 * ".unreadable-2" taken, it becomes ".unreadable-3". If the rename fails, the result is false and
 * the log says so.
 */
#include "library/cache/set_aside.h"

#include <string>

#include "core/log.h"
#include "platform/file_system.h"

namespace velmora {

bool setAsideUnreadableCache(std::wstring_view path) {
  if (!pathExists(path)) return true;

  const std::wstring cache(path);
  std::wstring aside;
  int number = 0;
  do {
    aside = cache + L".unreadable-" + std::to_wstring(++number);
  } while (pathExists(aside));

  const bool moved = renameFile(cache, aside);
  logMessage(kLogNow, moved ? L"The cache could not be loaded and is kept as " + aside
                            : L"The cache could neither be loaded nor set aside: " + cache);
  return moved;
}

}  // namespace velmora
