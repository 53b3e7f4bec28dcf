#pragma once

#include <cstdint>
#include <string>

#include "plugin/engine/item_record.h"

namespace velmora {

// What the player's database knows of one song. A number it does not know is 0.
struct HostSong {
  std::wstring file;
  std::wstring title;
  std::wstring genre;
  std::wstring artist;
  std::wstring album;
  std::int32_t track = 0;
  std::int32_t year = 0;
  std::int32_t sizeBytes = 0;
  std::int32_t lengthSeconds = 0;
  std::int32_t fileTime = 0;
  std::int32_t rating = 0;
  std::int32_t playCount = 0;
  std::int32_t lastPlay = 0;
  std::int32_t bitrate = 0;  // bits per second
};

// Reads a record of the database with its extended fields. Numbers too large for 32 bits saturate.
HostSong readHostSong(const ItemRecord& record);

}  // namespace velmora
