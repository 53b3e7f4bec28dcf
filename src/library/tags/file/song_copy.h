#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "library/tags/file/byte_source.h"

namespace velmora {

// A file put together from parts of a song and new bytes. It grows beside its target and moves
// there in one step, so that until then, and after any failure, both files are as they were. The
// target may be the song.
class SongCopy {
 public:
  SongCopy(FileSource song, std::wstring_view targetPath);
  SongCopy(const SongCopy&) = delete;
  SongCopy& operator=(const SongCopy&) = delete;
  ~SongCopy();

  bool isOpen() const { return copy_.isOpen(); }

  [[nodiscard]] bool append(std::string_view bytes);
  [[nodiscard]] bool appendFromSong(std::uint64_t begin, std::uint64_t end);
  [[nodiscard]] bool moveToTarget();

 private:
  FileSource song_;
  std::wstring targetPath_;
  std::wstring temporaryPath_ = targetPath_ + L".tmp";
  File copy_;
  bool temporaryExists_;
};

}  // namespace velmora
