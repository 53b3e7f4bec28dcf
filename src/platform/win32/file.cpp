/*
 * Implements File over a Windows handle that is stored as an integer. Opening for more than
 * reading, writing, truncating and flushing need leave from fileStepAllowed, and a refusal looks
 * to the caller like a failed call. Reads and writes go through transferAll and advance the
 * handle's file position, which truncate borrows and puts back. The methods may be called on a
 * File that did not open: they report failure, no value or 0 bytes, except close, which succeeds.
 */
#include "platform/file.h"

#include <windows.h>

#include <algorithm>

#include "platform/file_step_observer.h"
#include "platform/win32/system_path.h"

namespace velmora {
namespace {

struct OpenRequest {
  DWORD access;
  DWORD disposition;
};

OpenRequest openRequest(FileMode mode) {
  constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;
  switch (mode) {
    // Reading shares the return after the switch.
    case FileMode::read: break;
    case FileMode::readWrite: return {kReadWrite, OPEN_EXISTING};
    case FileMode::openOrCreate: return {kReadWrite, OPEN_ALWAYS};
    case FileMode::create: return {kReadWrite, CREATE_ALWAYS};
    case FileMode::createNew: return {kReadWrite, CREATE_NEW};
    // Without the general right to write data, each write lands at the end of the file, wherever
    // the position is. The right to read attributes serves size().
    case FileMode::append: return {FILE_APPEND_DATA | FILE_READ_ATTRIBUTES, OPEN_ALWAYS};
  }
  return {GENERIC_READ, OPEN_EXISTING};
}

HANDLE asHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Repeats a read or a write until all the bytes have moved, or no more will.
template <typename Byte, typename Call>
std::size_t transferAll(std::intptr_t handle, std::span<Byte> bytes, Call call) {
  // Network drives refuse very large transfers.
  constexpr std::size_t kLargestPiece = 16 << 20;
  std::size_t done = 0;
  while (done < bytes.size()) {
    // 40 MiB moves as 16, 16 and 8.
    const auto piece = static_cast<DWORD>(std::min(bytes.size() - done, kLargestPiece));
    DWORD moved = 0;
    // Reading at the end of a file succeeds with 0 bytes moved, so that ends the loop too. Pieces
    // moved before a failure still count, so a result below the requested size is the sign of an
    // early stop.
    if (!call(asHandle(handle), bytes.data() + done, piece, &moved, nullptr) || moved == 0) break;
    done += moved;
  }
  return done;
}

}  // namespace

File::File(std::wstring_view path, FileMode mode) {
  if (mode != FileMode::read && !fileStepAllowed(FileStep::open, path)) return;
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const OpenRequest request = openRequest(mode);
  // INVALID_HANDLE_VALUE is kClosed.
  handle_ = reinterpret_cast<std::intptr_t>(CreateFileW(toSystemPath(path).c_str(), request.access,
                                                        kShareAll, nullptr, request.disposition,
                                                        FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The handle is marked closed before Windows gets it, so a second close cannot release it again.
bool File::close() { return !isOpen() || CloseHandle(asHandle(std::exchange(handle_, kClosed))); }

std::size_t File::read(std::span<std::uint8_t> buffer) {
  return isOpen() ? transferAll(handle_, buffer, ReadFile) : 0;
}

std::size_t File::write(std::span<const std::uint8_t> bytes) {
  return isOpen() && fileStepAllowed(FileStep::write) ? transferAll(handle_, bytes, WriteFile) : 0;
}

bool File::seek(std::int64_t offset) {
  LARGE_INTEGER target{};
  target.QuadPart = offset;
  return isOpen() && SetFilePointerEx(asHandle(handle_), target, nullptr, FILE_BEGIN);
}

std::optional<std::int64_t> File::position() const {
  LARGE_INTEGER offset{};
  // A move by 0 from the current position changes nothing and reports where it is.
  if (!isOpen() || !SetFilePointerEx(asHandle(handle_), {}, &offset, FILE_CURRENT)) {
    return std::nullopt;
  }
  return offset.QuadPart;
}

std::optional<std::int64_t> File::size() const {
  LARGE_INTEGER size{};
  if (!isOpen() || !GetFileSizeEx(asHandle(handle_), &size)) return std::nullopt;
  return size.QuadPart;
}

bool File::truncate(std::int64_t size) {
  if (!fileStepAllowed(FileStep::truncate)) return false;
  const auto before = position();
  if (!before || !seek(size)) return false;
  const bool cut = SetEndOfFile(asHandle(handle_));
  // SetEndOfFile cuts or extends at the current position, hence the move there and back. seek
  // comes first in this condition so that the position is restored even when the cut failed.
  return seek(*before) && cut;
}

bool File::flushToDisk() {
  return isOpen() && fileStepAllowed(FileStep::flushToDisk) && FlushFileBuffers(asHandle(handle_));
}

int lastSystemError() { return static_cast<int>(GetLastError()); }

}  // namespace velmora
