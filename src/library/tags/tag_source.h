#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Analysis or fingerprint data as a song file carries it.
struct StoredData {
  // The description, a zero byte if `separator`, then base64 text, which one more zero byte may
  // follow. Empty when the file has none. Valid until the tag object replaces it or is destroyed.
  std::string_view bytes;
  // The form this kind of file uses, also when it holds no data yet.
  bool separator = true;
};

struct TagImage {
  std::string mimeType;
  std::vector<std::uint8_t> bytes;
};

// What a song says about itself, whether a file or the host describes it. Whatever a source does
// not override is unknown: empty, zero or false.
class TagSource {
 public:
  virtual ~TagSource() = default;

  virtual std::wstring getTitle() const { return {}; }
  virtual std::wstring getArtist() const { return {}; }
  virtual std::wstring getAlbum() const { return {}; }
  virtual std::wstring getGenre() const { return {}; }
  virtual int getTrackNumber() const { return 0; }
  virtual int getYear() const { return 0; }
  // As stored, such as "3/12".
  virtual std::wstring getTrackText() const { return {}; }
  virtual std::wstring getYearText() const { return {}; }
  virtual std::wstring getLyrics() const { return {}; }
  virtual std::wstring getComposer() const { return {}; }
  virtual std::wstring getLyricist() const { return {}; }
  virtual std::wstring getOrchestra() const { return {}; }
  virtual std::wstring getConductor() const { return {}; }
  virtual std::wstring getPublisher() const { return {}; }
  virtual std::wstring getPartOfSet() const { return {}; }
  virtual std::wstring getComment() const { return {}; }

  virtual int getDurationSeconds() const { return 0; }
  // In bits per second.
  virtual int getBitrate() const { return 0; }
  virtual bool isVbr() const { return false; }
  virtual bool isAsfContainer() const { return false; }
  // The audio is under its format's rights management.
  virtual bool isProtected() const { return false; }
  // We must never write into this file.
  virtual bool isReadOnly() const { return false; }
  // The object describes a file.
  virtual bool isValid() const { return false; }

  virtual StoredData getAnalysisData() const { return {}; }
  virtual StoredData getFingerprintData() const { return {}; }
  bool hasAnalysisData() const { return !getAnalysisData().bytes.empty(); }
  bool hasFingerprintData() const { return !getFingerprintData().bytes.empty(); }

  virtual std::optional<TagImage> getImage() const { return std::nullopt; }
  virtual bool hasImage() const { return false; }

  // Replay gain.
  virtual double getTrackGain() const { return 0; }
  virtual double getTrackPeak() const { return 0; }
  virtual double getAlbumGain() const { return 0; }
  virtual double getAlbumPeak() const { return 0; }
};

// A description of a song that stands in for its file's tags. Times are seconds since 1970; zero
// means "not given" throughout.
class TagSourceHolder {
 public:
  virtual ~TagSourceHolder() = default;

  virtual std::int32_t getAddedTime() const { return 0; }
  virtual std::int32_t getFileTime() const { return 0; }
  virtual std::int32_t getFileSize() const { return 0; }
  virtual const TagSource& getTagSource() const = 0;
};

}  // namespace velmora
