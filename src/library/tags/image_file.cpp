/*
 * Loads a picture file as a TagImage, taking its MIME type from the extension alone, without a
 * look at the bytes.
 */
#include "library/tags/image_file.h"

#include <utility>

#include "core/files/file_io.h"
#include "core/text/no_case.h"

namespace velmora {

std::optional<std::string_view> mimeTypeForImage(std::wstring_view path) {
  static constexpr std::pair<std::wstring_view, std::string_view> kTypes[] = {
      {L".jpg", "image/jpg"},
      {L".jpeg", "image/jpeg"},
      {L".gif", "image/gif"},
      {L".png", "image/png"},
      {L".bmp", "image/bmp"}};
  for (const auto& [extension, mimeType] : kTypes) {
    if (endsWithNoCase(path, extension)) return mimeType;
  }
  return std::nullopt;
}

std::optional<TagImage> readImageFile(std::wstring_view path) {
  // Checked first, so that a file of no known type is not read at all. The view is copied below
  // into a string that the image owns.
  const auto mimeType = mimeTypeForImage(path);
  if (!mimeType) return std::nullopt;
  auto bytes = readWholeFile(path);
  if (!bytes || bytes->empty()) return std::nullopt;
  return TagImage{std::string(*mimeType), std::move(*bytes)};
}

}  // namespace velmora
