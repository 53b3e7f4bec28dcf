#pragma once

#include <set>
#include <string>
#include <vector>

#include "standins/player/host/home.h"

namespace velmora::standin {

// What a player left of its cache, read with the library's own loader.
struct KeptCache {
  bool exists = false;
  bool loads = false;
  int songs = 0;
  // Paths of songs whose processing is done: analysed, or found unanalyzable.
  std::set<std::wstring> processed;
  std::set<std::wstring> analysed;
};

KeptCache readKeptCache(const Home& home);

// The names of the caches that the plug-in set aside as unreadable.
std::vector<std::wstring> setAsideCaches(const Home& home);

}  // namespace velmora::standin
