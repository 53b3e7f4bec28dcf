/*
 * Cuts a clip out of an MP3 file by byte arithmetic, without decoding it. The leading bytes up to
 * the end of the tag are copied first, then the byte range that the bit rate assigns to the
 * requested time, with its end moved to the next frame header. The result goes to the target only
 * once both copies have succeeded.
 */
#include "library/tags/id3/mp3_clip.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "core/files/folders.h"
#include "core/text/encoding.h"
#include "library/tags/file/song_copy.h"
#include "library/tags/id3/id3v2_tag.h"
#include "library/tags/mpeg/frame_header.h"
#include "library/tags/stream_facts.h"
#include "library/tags/tag_reader.h"

namespace velmora {
namespace {

bool reportClip(bool succeeded, const char* outcome, std::wstring_view path) {
  std::printf("%s: %s\n", outcome, wideToMultiByte(path).c_str());
  return succeeded;
}

// Where the frame that `offset` lies in ends, as far as a short look ahead can tell.
std::uint64_t endOfFrameAt(ByteSource& file, std::uint64_t offset) {
  std::array<char, 1024> buffer{};
  const std::string_view ahead(buffer.data(), file.readSome(offset, buffer));
  // With no header in sight the search returns npos, the largest value, so the minimum falls back
  // to all the bytes read. A header 300 bytes on gives offset + 300, and an offset right on a
  // header stays put.
  return offset + std::min(findMpegFrameHeader(ahead), ahead.size());
}

}  // namespace

bool writeClip(const TagReader& song, std::wstring_view targetPath, int startMs, int lengthMs) {
  auto file = FileSource::open(song.getPath());
  if (!file) return reportClip(false, "Unable to open file", song.getPath());
  if (!createParentFolders(targetPath)) {
    return reportClip(false, "Unable to create parent directory for file", targetPath);
  }

  // Whole bytes per millisecond: 128000 bits per second make 16, so 1000 ms are 16000 bytes.
  // Negative times count as zero.
  const auto bytesOf = [bytesPerMs = song.getBitrate() / kBitrateOfOneBytePerMs](int ms) {
    return static_cast<std::uint64_t>(std::max(ms, 0)) * static_cast<std::uint64_t>(bytesPerMs);
  };
  const auto tag = ID3v2Tag::read(*file, 0);
  const std::uint64_t size = file->size();
  const std::uint64_t audio = tag ? tag->end() : 0;
  const std::uint64_t begin = audio + bytesOf(startMs);
  const std::uint64_t end = endOfFrameAt(*file, std::min(begin + bytesOf(lengthMs), size));

  // The source is moved into the copy here, so its size and the frame end had to be worked out
  // before.
  SongCopy clip(std::move(*file), targetPath);
  if (!clip.isOpen()) return reportClip(false, "Unable to open file", targetPath);
  if (!clip.appendFromSong(0, audio)) {
    std::puts("Unable to copy ID3 header");
    return false;
  }
  // A bit rate below one byte per millisecond cannot place a window, and is reported as a failure.
  const bool written = bytesOf(1) > 0 && clip.appendFromSong(begin, end) && clip.moveToTarget();
  return reportClip(written, written ? "SUCCESS" : "FAILED", targetPath);
}

}  // namespace velmora
