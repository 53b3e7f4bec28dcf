#include "library/tags/id3/save_plan.h"

#include <algorithm>
#include <utility>

#include "library/tags/file/byte_order.h"
#include "library/tags/id3/id3v2_builder.h"

namespace velmora {
namespace {

using Splices = std::vector<Splice>;

// What the file says now, with our changes on top: another program may have written to it since
// `ours` were read.
ID3Values valuesToSave(ID3Values values, const ID3Values& ours, const PerFrameKind<bool>& changed) {
  using enum ID3FrameKind;
  for (const FrameKindInfo& info : kFrameKinds) {
    if (changed[info.kind]) values.texts[info.kind] = ours.texts[info.kind];
  }
  if (changed[genre]) values.genreIndex = ours.genreIndex;
  if (changed[analysis]) values.analysisData = ours.analysisData;
  if (changed[fingerprint]) values.fingerprintData = ours.fingerprintData;
  if (changed[picture]) values.picture = ours.picture;
  if (changed[popularimeter]) values.popularimeter = ours.popularimeter;
  // Ours may come from the stream.
  if (!ours.text(length).empty()) values.text(length) = ours.text(length);
  return values;
}

// Beside the changed kinds, a save takes along frames in doubtful encodings and, once it rewrites
// anything, the values that only the trailer holds.
PerFrameKind<bool> kindsToRewrite(const TaggedFile& current, PerFrameKind<bool> dirty) {
  const auto mayReplace = [&](ID3FrameKind kind) {
    const auto& frame = current.kept[kind];
    return !frame || (!frame->readOnly && !frame->partlyRead);
  };

  bool anyDirty = false;
  for (const FrameKindInfo& info : kFrameKinds) {
    const auto& frame = current.kept[info.kind];
    if (frame && frame->wantsReencoding && mayReplace(info.kind)) dirty[info.kind] = true;
    anyDirty = anyDirty || dirty[info.kind];
  }
  for (const FrameKindInfo& info : kFrameKinds) {
    if (anyDirty && current.fromTrailer[info.kind] && mayReplace(info.kind)) {
      dirty[info.kind] = true;
    }
  }
  return dirty;
}

std::optional<std::string> buildTag(const TaggedFile& current, const ID3Values& values,
                                    const PerFrameKind<bool>& changed) {
  const auto& old = current.tag;
  if (!old) return buildNewID3v2(values, 0);
  const bool hasFrames = old->forEachFrame([](const ID3Frame&) {}) > 0;
  if (!hasFrames) return buildNewID3v2(values, old->bodySize());
  return rebuildID3v2(*old, current.kept, values, kindsToRewrite(current, changed));
}

std::optional<Splices> planMp3Save(ByteSource& file, const TaggedFile& current, std::string tag,
                                   const ID3Values& values, const PerFrameKind<bool>& changed) {
  // A tag that we cannot read would be hidden behind ours.
  if (!current.tag && file.read(0, kID3v2Mark.size()) == kID3v2Mark) return std::nullopt;

  Splices splices;
  splices.push_back({0, current.tag ? current.tag->end() : 0, std::move(tag)});
  if (current.trailer) {
    splices.push_back({file.size() - ID3v1Trailer::kSize, ID3v1Trailer::kSize,
                       current.trailer->rewritten(values, changed)});
  }
  return splices;
}

// The stretch of a WAV file that our chunk is to take the place of.
std::optional<Splice> placeOfTagChunk(const WaveLayout& wave, const std::optional<ID3v2Tag>& tag,
                                      std::uint64_t fileSize) {
  const auto between = [](std::uint64_t begin, std::uint64_t end) {
    return Splice{begin, end - begin};
  };
  if (wave.id3) {
    if (!tag || tag->end() > wave.id3->end() || wave.id3->end() > fileSize) return std::nullopt;
    return between(wave.id3->offset, std::min(wave.id3->paddedEnd(), fileSize));
  }
  if (tag) {
    // A bare tag where a chunk could stand, and not one inside some other chunk.
    if (tag->offset() != wave.data.end() && tag->offset() != wave.chunksEnd) return std::nullopt;
    return between(tag->offset(), tag->end());
  }
  // Unless the chunks account for the whole file, the audio may not end where its header says.
  const bool isSound = wave.chunksEnd == fileSize || wave.endsAsDeclared(fileSize);
  if (!isSound || wave.data.size == 0) return std::nullopt;
  return between(wave.data.end(), std::min(wave.data.paddedEnd(), fileSize));
}

std::optional<Splices> planWaveSave(std::uint64_t fileSize, const TaggedFile& current,
                                    const std::string& tag) {
  if (!current.wave) return std::nullopt;
  const WaveLayout& wave = *current.wave;
  auto chunk = placeOfTagChunk(wave, current.tag, fileSize);
  if (!chunk) return std::nullopt;

  chunk->bytes.assign(chunk->offset % 2, '\0');
  chunk->bytes += wave.id3 ? wave.id3->mark : "id3 ";
  appendLittleEndian(chunk->bytes, static_cast<std::uint32_t>(tag.size()), 4);
  chunk->bytes += tag;
  chunk->bytes.append(tag.size() % 2, '\0');

  // Whoever left a bare tag did not count it, so only a size that the chunks bear out is believed.
  const bool wasBare = current.tag && !wave.id3;
  const std::uint64_t oldEnd =
      !wasBare && wave.endsAsDeclared(fileSize) ? wave.chunksEnd : fileSize;
  const std::uint64_t riffSize = oldEnd + chunk->bytes.size() - chunk->length - kChunkHeaderSize;
  if (!std::in_range<std::uint32_t>(riffSize)) return std::nullopt;
  Splice sizeField = {.offset = 4, .length = 4};
  appendLittleEndian(sizeField.bytes, static_cast<std::uint32_t>(riffSize), 4);
  return Splices{std::move(sizeField), std::move(*chunk)};
}

}  // namespace

std::optional<Splices> planTagSave(ByteSource& file, const TaggedFile& current,
                                   const ID3Values& ours, const PerFrameKind<bool>& changed) {
  if (current.tag && !current.tag->canBeRebuilt()) return std::nullopt;
  const ID3Values values = valuesToSave(current.values, ours, changed);
  std::optional<std::string> tag = buildTag(current, values, changed);
  if (!tag) return std::nullopt;
  if (current.isWave) return planWaveSave(file.size(), current, *tag);
  return planMp3Save(file, current, std::move(*tag), values, changed);
}

}  // namespace velmora
