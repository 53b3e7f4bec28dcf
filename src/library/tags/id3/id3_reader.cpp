/*
 * Loads the tags of a song into memory, answers getters and setters from there, and merges the
 * edits into the file on a save. Construction opens the file, and read() fills values_, readOnly_,
 * facts_ and fileSize_. Setters alter values_ and mark the kind in changed_, which tells
 * planTagSave what was edited. saveTo wraps saveTags, which reads the tags afresh and writes the
 * resulting splices to the song or to a copy.
 */
#include "library/tags/id3/id3_reader.h"

#include <utility>

#include "core/files/file_time_guard.h"
#include "core/files/folders.h"
#include "core/text/numbers.h"
#include "core/trap.h"
#include "library/tags/id3/save_plan.h"
#include "library/tags/id3/tagged_file.h"
#include "library/tags/image_file.h"
#include "library/tags/mpeg/mpeg_stream.h"

namespace velmora {
namespace {

constexpr std::wstring_view kTrapTag = L"ID3Reader";
// A smaller length was most likely meant as seconds.
constexpr int kShortestCredibleLengthMs = 1000;

}  // namespace

ID3Reader::ID3Reader(std::wstring_view path, bool skipStream) : TagReader(TagKind::id3, path) {
  if (auto file = FileSource::open(path)) {
    // This stays false when the file cannot be opened or read() throws, and saveTags then refuses
    // to write.
    wasRead_ = trapExceptions(kTrapTag, [&] { read(*file, skipStream); });
  }
}

void ID3Reader::read(ByteSource& file, bool skipStream) {
  TaggedFile tagged = TaggedFile::read(file, getPath());
  values_ = std::move(tagged.values);
  fileSize_ = file.size();
  for (const FrameKindInfo& info : kFrameKinds) {
    readOnly_[info.kind] = tagged.kept[info.kind].value_or(KeptFrame{}).readOnly;
  }

  std::wstring& lengthText = values_.text(ID3FrameKind::length);
  const int taggedLengthMs = leadingNumber(lengthText);
  if (tagged.wave) {
    facts_ = tagged.wave->facts;
  } else if (!tagged.isWave && !skipStream) {
    const std::size_t start = tagged.tag ? tagged.tag->bodySize() : 0;
    facts_ = readMpegHeader(file, start, taggedLengthMs).value_or(StreamFacts{});
  }
  // A text of "240" is below 1000 and gives way to the stream's duration, say "240000". The kind
  // is not marked in changed_, since this is not an edit.
  if (taggedLengthMs < kShortestCredibleLengthMs) lengthText = std::to_wstring(facts_.durationMs);
}

std::wstring ID3Reader::getText(TagField field) const {
  return values_.text(frameKindOfField(field));
}

bool ID3Reader::setText(TagField field, std::wstring_view text) {
  const ID3FrameKind kind = frameKindOfField(field);
  if (readOnly_[kind]) return false;
  values_.text(kind) = text;
  // A name that is not in the list gives -1, which the ID3v1 trailer stores as byte 0xFF.
  if (kind == ID3FrameKind::genre) values_.genreIndex = findGenreIndex(text);
  changed_[kind] = true;
  return true;
}

int ID3Reader::getDurationSeconds() const {
  // Division drops the remainder, so 215999 ms gives 215. The text is the fallback when the stream
  // was skipped or gave no duration.
  if (facts_.durationMs > 0) return facts_.durationMs / 1000;
  return leadingNumber(values_.text(ID3FrameKind::length)) / 1000;
}

bool ID3Reader::setAnalysisData(std::string bytes) {
  // Clearing data that is already absent is no change. The test must come before the assignment,
  // which replaces the old data and moves from `bytes`.
  if (!bytes.empty() || hasAnalysisData()) changed_[ID3FrameKind::analysis] = true;
  values_.analysisData = std::move(bytes);
  return true;
}

bool ID3Reader::setFingerprintData(std::string bytes) {
  if (!bytes.empty() || hasFingerprintData()) changed_[ID3FrameKind::fingerprint] = true;
  values_.fingerprintData = std::move(bytes);
  return true;
}

std::optional<TagImage> ID3Reader::getImage() const {
  if (!hasImage()) return std::nullopt;
  return values_.picture.image;
}

void ID3Reader::setImage(ID3Picture picture) {
  values_.picture = std::move(picture);
  changed_[ID3FrameKind::picture] = true;
}

bool ID3Reader::setImageFromFile(std::wstring_view imagePath) {
  auto image = readImageFile(imagePath);
  if (!image) return false;
  setImage({std::move(*image)});
  return true;
}

bool ID3Reader::removeImage() {
  // An empty picture stands for none, since hasImage looks only at the image bytes.
  setImage({});
  return true;
}

void ID3Reader::setPopularimeter(Popularimeter popularimeter) {
  values_.popularimeter = std::move(popularimeter);
  changed_[ID3FrameKind::popularimeter] = true;
}

SaveStatus ID3Reader::saveTo(std::wstring_view targetPath, bool keepFileTime) {
  const FileTimeGuard fileTime(getPath());
  const SaveStatus status =
      trapExceptions(kTrapTag, SaveStatus::writeFailed, [&] { return saveTags(targetPath); });
  // After a copy or a failure the marks stay, because the song itself still lacks the changes and
  // a later save must write them.
  if (status != SaveStatus::saved || !targetPath.empty()) return status;

  if (keepFileTime) fileTime.restore();
  // Made a second time, a removal would take the next frame of its kind.
  changed_ = {};
  return status;
}

SaveStatus ID3Reader::saveTags(std::wstring_view targetPath) const {
  const bool isCopy = !targetPath.empty();
  if (isCopy && !createParentFolders(targetPath)) return SaveStatus::cannotOpen;
  auto song = FileSource::open(getPath(), FileMode::readWrite);
  if (!song) return SaveStatus::cannotOpen;
  // The changes were made blind to what the file, busy or missing at the time, really holds.
  if (!wasRead_) return SaveStatus::tagUnusable;

  // The tags are read again, so that no position is used that another writer, or an earlier save,
  // has made stale.
  const auto splices = planTagSave(*song, TaggedFile::read(*song, getPath()), values_, changed_);
  if (!splices) return SaveStatus::tagUnusable;
  return isCopy ? writeSplicedCopy(std::move(*song), targetPath, *splices)
                : spliceSong(std::move(*song), getPath(), *splices);
}

std::unique_ptr<TagReader> newID3Reader(std::wstring_view path, bool skipStream) {
  return std::make_unique<ID3Reader>(path, skipStream);
}

}  // namespace velmora
