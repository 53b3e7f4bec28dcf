/*
 * Reads the tags of a Windows Media file once, at construction, and answers the getters from those
 * copies. The setters write into the open AsfHeader, and save() flushes it. Analysis and
 * fingerprint data are held with their description in front, but stored as a user text that is
 * named by the description and holds the rest. Without a header the getters give empty or zero
 * values and every write fails.
 */
#include "library/tags/wma/wma_reader.h"

#include <array>
#include <utility>

#include "core/files/file_time_guard.h"
#include "core/tag_descriptions.h"
#include "core/text/encoding.h"
#include "library/tags/image_file.h"
#include "library/tags/wma/asf_header.h"

namespace velmora {
namespace {

// In the order of TagField.
constexpr std::array<const wchar_t*, kTagFieldCount> kTextAttributes = {
    L"Title",        L"Author",       L"WM/AlbumTitle", L"WM/Genre",  L"WM/TrackNumber",
    L"WM/Year",      L"WM/Lyrics",    L"WM/Composer",   L"WM/Writer", L"WM/ArtistAlbum",
    L"WM/Conductor", L"WM/Publisher", L"WM/PartOfSet",  L"Comment"};

// The duration comes in units of 100 nanoseconds.
constexpr std::int64_t kDurationUnitsPerSecond = 10'000'000;

class WMAReader final : public TagReader {
 public:
  explicit WMAReader(std::wstring_view path);

  std::wstring getText(TagField field) const override {
    return texts_[static_cast<std::size_t>(field)];
  }
  // Leaves texts_ as it is, so getText() does not show the new text. The field is the index into
  // both arrays, which is why their order must match TagField.
  bool setText(TagField field, std::wstring_view text) override {
    return header_ && header_->writeText(kTextAttributes[static_cast<std::size_t>(field)], text);
  }

  int getDurationSeconds() const override { return durationSeconds_; }
  int getBitrate() const override { return bitrate_; }
  bool isAsfContainer() const override { return true; }
  bool isProtected() const override { return protected_; }

  // The false says that the data is in the form without a separator. Callers build new data in the
  // same form, and writeStoredData() refuses the other.
  StoredData getAnalysisData() const override { return {analysisData_, false}; }
  StoredData getFingerprintData() const override { return {fingerprintData_, false}; }
  bool setAnalysisData(std::string bytes) override {
    return writeStoredData(analysisTagDescription, std::move(bytes), analysisData_);
  }
  bool setFingerprintData(std::string bytes) override {
    return writeStoredData(fingerprintTagDescription, std::move(bytes), fingerprintData_);
  }

  bool hasImage() const override { return !image_.bytes.empty(); }
  std::optional<TagImage> getImage() const override {
    return hasImage() ? std::optional(image_) : std::nullopt;
  }
  bool setImageFromFile(std::wstring_view imagePath) override {
    const auto image = readImageFile(imagePath);
    return header_ && image && header_->writePicture(*image);
  }
  // An empty picture stands for removal.
  bool removeImage() override { return header_ && header_->writePicture({}); }

  SaveStatus save(bool keepFileTime) override;
  SaveStatus saveTo(std::wstring_view /*targetPath*/, bool /*keepFileTime*/) override {
    return SaveStatus::copyUnsupported;
  }

 private:
  std::string readStoredData(std::string_view description) const;
  bool writeStoredData(std::string_view description, std::string bytes, std::string& held);

  std::unique_ptr<AsfHeader> header_;
  std::array<std::wstring, kTagFieldCount> texts_;
  int durationSeconds_ = 0;
  int bitrate_ = 0;
  bool protected_ = false;
  std::string analysisData_;
  std::string fingerprintData_;
  TagImage image_;
};

WMAReader::WMAReader(std::wstring_view path)
    : TagReader(TagKind::wma, path), header_(openAsfHeader(path)) {
  // The members keep their initial values: empty texts, zero numbers, no picture.
  if (!header_) return;
  for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i] = header_->readText(kTextAttributes[i]);
  // The division drops the fraction: 2,154,000,000 units are 215.4 seconds and give 215.
  durationSeconds_ = static_cast<int>(header_->readInt64(L"Duration") / kDurationUnitsPerSecond);
  bitrate_ = header_->readInt32(L"Bitrate");
  protected_ = header_->readBool(L"Is_Protected");
  analysisData_ = readStoredData(analysisTagDescription);
  fingerprintData_ = readStoredData(fingerprintTagDescription);
  image_ = header_->readPicture();
}

SaveStatus WMAReader::save(bool keepFileTime) {
  // Must be made before the flush, which changes the file's times. They are put back only after a
  // flush that succeeded.
  const FileTimeGuard fileTime(getPath());
  if (!header_ || !header_->flush()) return SaveStatus::writeFailed;
  if (keepFileTime) fileTime.restore();
  return SaveStatus::saved;
}

std::string WMAReader::readStoredData(std::string_view description) const {
  const auto text = header_->readUserText(latin1ToWide(description));
  // The description is the name of the attribute and not part of its text. It is put back in front
  // so that the result compares equal to newly made tag data.
  return text ? std::string(description) + wideToMultiByte(*text) : std::string();
}

bool WMAReader::writeStoredData(std::string_view description, std::string bytes,
                                std::string& held) {
  // Empty bytes ask for removal. Others must begin with the description, which also keeps the
  // substr() below in range.
  if (!header_ || (!bytes.empty() && !bytes.starts_with(description))) return false;
  const std::wstring text = bytes.empty() ? L"" : multiByteToWide(bytes.substr(description.size()));
  // Data in the other form, with a separator, must not be taken as a request to remove it.
  if (text.empty() != bytes.empty()) return false;
  // `held` changes only after the write succeeded, so the getters never answer data that the
  // header refused.
  if (!header_->writeUserText(latin1ToWide(description), text)) return false;
  held = std::move(bytes);
  return true;
}

}  // namespace

std::unique_ptr<TagReader> createWMAReader(std::wstring_view path) {
  return std::make_unique<WMAReader>(path);
}

}  // namespace velmora
