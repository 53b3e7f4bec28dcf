#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace velmora {

// Remembers a file's modification time, so that rewriting its tags need not make it look new.
class FileTimeGuard {
 public:
  explicit FileTimeGuard(std::wstring_view path) : path_(path) {
    if (const auto facts = fileFacts(path_)) modified_ = facts->modified;
  }

  // Puts the time back; the destructor does not. False when the file was not there to begin with.
  bool restore() const { return modified_ && setModificationTime(path_, *modified_); }

 private:
  std::wstring path_;
  std::optional<std::int64_t> modified_;
};

}  // namespace velmora
