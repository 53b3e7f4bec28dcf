#pragma once

#include <string_view>

#include "core/error.h"
#include "core/streams/data_input.h"

namespace velmora {

// Every message starts with its class name, which starts with this, and a version byte.
inline constexpr std::string_view kMessagePackage = "music.cpp.server.";

inline constexpr const char* kUnsupportedVersion = "unsupported version";

// Reads a version byte. Throws Error(complaint) unless it lies in 1..newest.
inline int readVersionUpTo(DataInput& in, int newest, const char* complaint = kUnsupportedVersion) {
  const int version = in.readByte();
  if (version < 1 || version > newest) throw Error(complaint);
  return version;
}

}  // namespace velmora
