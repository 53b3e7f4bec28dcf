/*
 * Reads exact ranges from memory or a file through one interface: read() checks the range and
 * relies on readSome() for the bytes.
 */
#include "library/tags/file/byte_source.h"

namespace velmora {

std::optional<std::string> ByteSource::read(std::uint64_t offset, std::uint64_t count) {
  std::string bytes;
  // Subtracting after the first test cannot wrap, while offset + count could. With size 10 and
  // offset 8, a count of 3 exceeds the 2 bytes left.
  if (offset > size() || count > size() - offset || count > bytes.max_size()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(count));
  if (readSome(offset, bytes) != count) return std::nullopt;
  return bytes;
}

std::optional<FileSource> FileSource::open(std::wstring_view path, FileMode mode) {
  File file(path, mode);
  const auto size = file.size();
  if (!size) return std::nullopt;
  return FileSource(std::move(file), static_cast<std::uint64_t>(*size));
}

std::size_t MemoryBytes::readSome(std::uint64_t offset, std::span<char> buffer) {
  // string_view::copy() throws when the offset lies past the end.
  if (offset >= bytes_.size()) return 0;
  return bytes_.copy(buffer.data(), buffer.size(), static_cast<std::size_t>(offset));
}

std::size_t FileSource::readSome(std::uint64_t offset, std::span<char> buffer) {
  if (!file_.seek(static_cast<std::int64_t>(offset))) return 0;
  return file_.read({reinterpret_cast<std::uint8_t*>(buffer.data()), buffer.size()});
}

}  // namespace velmora
