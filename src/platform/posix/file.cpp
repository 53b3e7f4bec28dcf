#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_step_observer.h"
#include "platform/posix/native_path.h"

namespace velmora {
namespace {

int openFlags(FileMode mode) {
  switch (mode) {
    case FileMode::read: return O_RDONLY;
    case FileMode::readWrite: return O_RDWR;
    case FileMode::openOrCreate: return O_RDWR | O_CREAT;
    case FileMode::create: return O_RDWR | O_CREAT | O_TRUNC;
    case FileMode::createNew: return O_RDWR | O_CREAT | O_EXCL;
    case FileMode::append: return O_WRONLY | O_CREAT | O_APPEND;
  }
  return O_RDONLY;
}

// Repeats a read or a write until all the bytes have moved, or no more will.
template <typename Byte, typename Call>
std::size_t transferAll(std::intptr_t handle, std::span<Byte> bytes, Call call) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t moved = call(static_cast<int>(handle), bytes.data() + done, bytes.size() - done);
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) break;
    done += static_cast<std::size_t>(moved);
  }
  return done;
}

int openFile(std::wstring_view path, FileMode mode) {
  if (mode != FileMode::read && !fileStepAllowed(FileStep::open, path)) return -1;
  return ::open(toNativePath(path).c_str(), openFlags(mode) | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

}  // namespace

File::File(std::wstring_view path, FileMode mode) : handle_(openFile(path, mode)) {
  struct stat status {};
  if (::fstat(static_cast<int>(handle_), &status) == 0 && S_ISDIR(status.st_mode)) close();
}

bool File::close() {
  return !isOpen() || ::close(static_cast<int>(std::exchange(handle_, kClosed))) == 0;
}

std::size_t File::read(std::span<std::uint8_t> buffer) {
  return transferAll(handle_, buffer, ::read);
}

std::size_t File::write(std::span<const std::uint8_t> bytes) {
  if (!fileStepAllowed(FileStep::write)) return 0;
  return transferAll(handle_, bytes, ::write);
}

bool File::seek(std::int64_t offset) {
  return ::lseek(static_cast<int>(handle_), offset, SEEK_SET) >= 0;
}

std::optional<std::int64_t> File::position() const {
  const off_t offset = ::lseek(static_cast<int>(handle_), 0, SEEK_CUR);
  if (offset < 0) return std::nullopt;
  return offset;
}

std::optional<std::int64_t> File::size() const {
  struct stat status {};
  if (::fstat(static_cast<int>(handle_), &status) != 0) return std::nullopt;
  return status.st_size;
}

bool File::truncate(std::int64_t size) {
  return fileStepAllowed(FileStep::truncate) && ::ftruncate(static_cast<int>(handle_), size) == 0;
}

bool File::flushToDisk() {
  return fileStepAllowed(FileStep::flushToDisk) && ::fsync(static_cast<int>(handle_)) == 0;
}

int lastSystemError() { return errno; }

}  // namespace velmora
