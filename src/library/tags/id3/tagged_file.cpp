#include "library/tags/id3/tagged_file.h"

namespace velmora {
namespace {

// Outside a chunk of its own, a tag is looked for behind the audio.
std::optional<ID3v2Tag> findWaveTag(ByteSource& file, const WaveLayout& wave) {
  if (wave.id3) return ID3v2Tag::read(file, wave.id3->dataOffset());
  return findEmbeddedID3(file, wave.data.end());
}

}  // namespace

TaggedFile TaggedFile::read(ByteSource& file, std::wstring_view path) {
  TaggedFile result;
  result.isWave = isWaveFile(path);
  if (result.isWave) {
    result.wave = readWaveHeader(file);
    if (result.wave) result.tag = findWaveTag(file, *result.wave);
  } else {
    result.tag = ID3v2Tag::read(file, 0);
    result.trailer = ID3v1Trailer::read(file, result.tag ? result.tag->end() : 0);
  }

  // In this order: the trailer fills only what the tag leaves empty.
  if (result.tag) result.kept = readID3v2Frames(*result.tag, path, result.values);
  if (result.trailer) result.fromTrailer = result.trailer->fill(result.values);
  return result;
}

}  // namespace velmora
