#include "library/tags/tag_reader.h"

#include <cwchar>

namespace velmora {

int TagReader::getTrackNumber() const {
  return static_cast<int>(std::wcstol(getTrackText().c_str(), nullptr, 10));
}

int TagReader::getYear() const {
  return static_cast<int>(std::wcstol(getYearText().c_str(), nullptr, 10));
}

}  // namespace velmora
