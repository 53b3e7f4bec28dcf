#pragma once

#include <string>

#include "core/streams/data_output.h"

namespace velmora {

// `text`, cut to what the cache file can hold: one longer text would make every save fail.
inline std::wstring storableText(std::wstring text) {
  text.resize(fitToStreamText(text).size());
  return text;
}

}  // namespace velmora
