#include "core/streams/file_streams.h"

#include <algorithm>

#include "core/log.h"
#include "core/text/format.h"

namespace velmora {
namespace {

// Large enough that system calls cost little, small enough to stay in the processor's cache.
constexpr std::size_t kFileBufferSize = 64 * 1024;

}  // namespace

bool FileDataInput::open(std::wstring_view path) {
  close();
  file_ = File(path, FileMode::read);
  buffer_.resize(kFileBufferSize);
  unread_ = static_cast<std::uint64_t>(file_.size().value_or(0));
  return file_.isOpen();
}

void FileDataInput::close() {
  file_.close();
  setWindow({});
  unread_ = 0;
}

std::span<const std::uint8_t> FileDataInput::nextWindow() {
  // After a failed read the data would go on with a hole in it.
  if (ranShort()) return {};
  const std::size_t count = file_.read(buffer_);
  unread_ = count == 0 ? 0 : unread_ - std::min<std::uint64_t>(count, unread_);
  return {buffer_.data(), count};
}

void FileDataInput::onShortRead() {
  if (failed()) return;
  fail("Too few bytes");
  logMessage("Read failed: too few bytes");
}

bool FileDataOutput::open(std::wstring_view path, FileMode mode) {
  file_ = File(path, mode);
  buffer_.resize(kFileBufferSize);
  setWindow(buffer_);
  writeFailed_ = false;
  return file_.isOpen();
}

void FileDataOutput::flushToDisk() {
  writeBuffered();
  if (!writeFailed_ && !file_.flushToDisk()) writeFailed_ = true;
}

void FileDataOutput::close() {
  writeBuffered();
  if (!file_.close()) writeFailed_ = true;
}

std::span<std::uint8_t> FileDataOutput::nextWindow() {
  writeBlock(buffer_);
  buffer_.resize(kFileBufferSize);  // For a stream that was never opened.
  return buffer_;
}

void FileDataOutput::writeBuffered() {
  writeBlock({buffer_.data(), buffer_.size() - room()});
  setWindow(buffer_);
}

void FileDataOutput::writeBlock(std::span<const std::uint8_t> bytes) {
  if (writeFailed_) return;
  const std::size_t written = file_.write(bytes);
  if (written == bytes.size()) return;
  writeFailed_ = true;
  logMessage(formatText("Write failed (%d vs. %d) %d %d", static_cast<int>(bytes.size()),
                        static_cast<int>(written), static_cast<int>(file_.descriptor()),
                        lastSystemError()));
}

}  // namespace velmora
