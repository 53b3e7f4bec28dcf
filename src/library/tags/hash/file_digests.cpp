#include "library/tags/hash/file_digests.h"

#include "analysis/analysis_controls.h"
#include "library/tags/file/byte_source.h"
#include "library/tags/hash/audio_digest.h"

namespace velmora {
namespace {

// With regard to case: stored digests exist only for names in lower case.
bool isNamedExactly(std::wstring_view path, std::wstring_view extension) {
  return path.size() > extension.size() && path.ends_with(extension);
}

// The digest of the file from `offset` on; `audio`, when given, sees the same blocks.
Sha1Digest hashFromOffset(ByteSource& file, std::uint64_t offset, AudioDigest* audio = nullptr) {
  Sha1 sha1;
  AudioDigest::Block buffer{};
  while (const std::size_t count = file.readSome(offset, buffer)) {
    throwIfQuickShutdown();
    sha1.update({buffer.data(), count});
    if (audio) audio->update(buffer, count);
    offset += count;
  }
  return sha1.finish();
}

Sha1Digest hashStream(ByteSource& file) { return hashFromOffset(file, 0); }

FileDigests hashMp3File(ByteSource& file) {
  AudioDigest audio;
  const Sha1Digest whole = hashFromOffset(file, 0, &audio);
  return {whole, audio.finish()};
}

}  // namespace

FileDigests hashFile(std::wstring_view path) {
  auto file = FileSource::open(path);
  if (!file) return {};
  if (isNamedExactly(path, L".mp3")) return hashMp3File(*file);
  return {hashStream(*file)};
}

FileDigests hashFileAt(std::wstring_view path, std::uint64_t audioOffset) {
  if (!isNamedExactly(path, L".m4a")) return hashFile(path);
  auto file = FileSource::open(path);
  if (!file) return {};
  return {hashStream(*file), hashFromOffset(*file, audioOffset)};
}

}  // namespace velmora
