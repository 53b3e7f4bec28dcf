#include "core/files/file_io.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/files/folders.h"
#include "core/text/characters.h"
#include "core/trap.h"
#include "platform/file_system.h"

namespace velmora {
namespace {

bool wantsCancel(const CancelQuery& isCancelled) { return isCancelled && isCancelled(); }

}  // namespace

std::optional<std::vector<std::uint8_t>> readWholeFile(std::wstring_view path,
                                                       std::int64_t maxSize) {
  File file(path, FileMode::read);
  const auto size = file.size();
  if (!size || *size > maxSize) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*size));
  if (!readExactly(file, bytes)) return std::nullopt;
  return bytes;
}

std::optional<std::vector<std::string>> readTextLines(std::wstring_view path,
                                                      std::size_t longestLine) {
  const auto bytes = readWholeFile(path);
  if (!bytes) return std::nullopt;

  std::vector<std::string> lines;
  for (std::string_view rest = asText(*bytes); !rest.empty();) {
    std::string_view line = rest.substr(0, longestLine);
    if (const std::size_t end = line.find('\n'); end != line.npos) line = line.substr(0, end + 1);
    rest.remove_prefix(line.size());
    while (!line.empty() && isSpace(line.back())) line.remove_suffix(1);
    if (!line.empty()) lines.emplace_back(line);
  }
  return lines;
}

bool copyBytes(File& source, File& target, std::int64_t count, const CancelQuery& isCancelled) {
  constexpr std::int64_t kLargestPiece = 1 << 20;
  std::vector<std::uint8_t> piece;
  for (; count > 0; count -= std::ssize(piece)) {
    if (wantsCancel(isCancelled)) return false;
    piece.resize(static_cast<std::size_t>(std::min(count, kLargestPiece)));
    if (!readExactly(source, piece) || !target.writeAll(piece)) return false;
  }
  return true;
}

bool copyFile(std::wstring_view source, std::wstring_view target, const CancelQuery& isCancelled) {
  bool targetTouched = false;
  const bool copied = trapExceptions(L"copyFile", false, [&] {
    if (wantsCancel(isCancelled)) return false;
    File from(source, FileMode::read);
    const auto size = from.size();
    if (!size || !createParentFolders(target)) return false;
    File to(target, FileMode::openOrCreate);
    if (!to) return false;
    if (to.size() == size) return true;
    targetTouched = true;
    return to.truncate(0) && copyBytes(from, to, *size, isCancelled) && to.close();
  });
  if (!copied && targetTouched) removeFile(target);
  return copied;
}

}  // namespace velmora
