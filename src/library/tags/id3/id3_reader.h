#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "library/tags/id3/id3_values.h"
#include "library/tags/stream_facts.h"
#include "library/tags/tag_reader.h"

namespace velmora {

class ByteSource;

// The tags of an MP3 or WAV file. The file is open only during construction and during a save.
class ID3Reader final : public TagReader {
 public:
  // `skipStream` leaves the facts of an MPEG stream unknown.
  ID3Reader(std::wstring_view path, bool skipStream);

  std::wstring getText(TagField field) const override;
  // Refused for a frame that is marked read-only.
  bool setText(TagField field, std::wstring_view text) override;

  int getDurationSeconds() const override;
  int getDurationMs() const { return facts_.durationMs; }
  int getBitrate() const override { return facts_.bitrate; }
  int getSampleRate() const { return facts_.sampleRate; }
  bool isStereo() const { return facts_.stereo; }
  bool isVbr() const override { return facts_.vbr; }
  std::uint64_t getFileSize() const { return fileSize_; }

  StoredData getAnalysisData() const override { return {values_.analysisData}; }
  StoredData getFingerprintData() const override { return {values_.fingerprintData}; }
  bool setAnalysisData(std::string bytes) override;
  bool setFingerprintData(std::string bytes) override;

  std::optional<TagImage> getImage() const override;
  bool hasImage() const override { return !values_.picture.image.bytes.empty(); }
  void setImage(ID3Picture picture);
  bool setImageFromFile(std::wstring_view imagePath) override;
  bool removeImage() override;

  const Popularimeter& getPopularimeter() const { return values_.popularimeter; }
  void setPopularimeter(Popularimeter popularimeter);

  double getTrackGain() const override { return values_.replayGain.trackGain; }
  double getTrackPeak() const override { return values_.replayGain.trackPeak; }
  double getAlbumGain() const override { return values_.replayGain.albumGain; }
  double getAlbumPeak() const override { return values_.replayGain.albumPeak; }

  // A tag that fits its old room is written in place; one that grows replaces the file in one step.
  SaveStatus save(bool keepFileTime) override { return saveTo({}, keepFileTime); }
  SaveStatus saveTo(std::wstring_view targetPath, bool keepFileTime) override;

 private:
  void read(ByteSource& file, bool skipStream);
  SaveStatus saveTags(std::wstring_view targetPath) const;

  ID3Values values_;
  StreamFacts facts_;
  std::uint64_t fileSize_ = 0;
  bool wasRead_ = false;
  PerFrameKind<bool> readOnly_;
  PerFrameKind<bool> changed_;
};

// Never null.
std::unique_ptr<TagReader> newID3Reader(std::wstring_view path, bool skipStream);

}  // namespace velmora
