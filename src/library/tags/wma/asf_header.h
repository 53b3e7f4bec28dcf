#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "library/tags/tag_source.h"

namespace velmora {

// The attributes in the header of an ASF file, open for as long as the object lives. One that is
// missing, unreadable or of another type reads as empty. Writing an empty value removes the
// attribute; a write answers false when the runtime refuses it, and reaches the file with flush().
class AsfHeader {
 public:
  virtual ~AsfHeader() = default;

  // A 32-bit number reads as its decimal text.
  virtual std::wstring readText(const wchar_t* name) const = 0;
  virtual std::int32_t readInt32(const wchar_t* name) const = 0;
  virtual std::int64_t readInt64(const wchar_t* name) const = 0;
  virtual bool readBool(const wchar_t* name) const = 0;
  virtual std::optional<std::wstring> readUserText(std::wstring_view description) const = 0;
  virtual TagImage readPicture() const = 0;

  virtual bool writeText(const wchar_t* name, std::wstring_view text) = 0;
  virtual bool writeUserText(std::wstring_view description, std::wstring_view text) = 0;
  // Both readPicture() and this mean the first picture.
  virtual bool writePicture(const TagImage& image) = 0;
  virtual bool flush() = 0;
};

// Null when the Windows Media runtime is missing or cannot open the file.
std::unique_ptr<AsfHeader> openAsfHeader(std::wstring_view path);

}  // namespace velmora
