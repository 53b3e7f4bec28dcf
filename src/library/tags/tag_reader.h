#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "library/tags/tag_source.h"

namespace velmora {

enum class TagKind { id3 = 1, wma = 4 };

enum class SaveStatus {
  saved = 0,
  cannotOpen = 1,   // the song file, or the folders of the target
  tagUnusable = 3,  // the old tag cannot be read again, or has a form that a save would damage
  writeFailed = 4,
  copyUnsupported = 5  // this kind of file cannot be saved under another name
};

// The texts that every kind of tag can hold.
enum class TagField {
  title,
  artist,
  album,
  genre,
  track,
  year,
  lyrics,
  composer,
  lyricist,
  orchestra,
  conductor,
  publisher,
  partOfSet,
  comment
};
inline constexpr std::size_t kTagFieldCount = static_cast<std::size_t>(TagField::comment) + 1;

// The tags of one song file, read once at construction. A file that cannot be opened or parsed
// gives an object with empty values. Changes reach the file with save(). For one thread at a time.
class TagReader : public TagSource {
 public:
  TagKind kind() const { return kind_; }
  const std::wstring& getPath() const { return path_; }
  bool isValid() const override { return true; }

  virtual std::wstring getText(TagField field) const = 0;
  // False when the tag refuses the change.
  virtual bool setText(TagField field, std::wstring_view text) = 0;

  // `bytes` has the form that getAnalysisData() and getFingerprintData() report; empty removes the
  // data.
  virtual bool setAnalysisData(std::string bytes) = 0;
  virtual bool setFingerprintData(std::string bytes) = 0;

  virtual bool setImageFromFile(std::wstring_view imagePath) = 0;
  virtual bool removeImage() = 0;

  // `keepFileTime` gives the song file its modification time back after the write.
  virtual SaveStatus save(bool keepFileTime) = 0;
  // Writes a tagged copy and leaves the song file as it is.
  virtual SaveStatus saveTo(std::wstring_view targetPath, bool keepFileTime) = 0;

  int getTrackNumber() const final;
  int getYear() const final;

  std::wstring getTitle() const final { return getText(TagField::title); }
  std::wstring getArtist() const final { return getText(TagField::artist); }
  std::wstring getAlbum() const final { return getText(TagField::album); }
  std::wstring getGenre() const final { return getText(TagField::genre); }
  std::wstring getTrackText() const final { return getText(TagField::track); }
  std::wstring getYearText() const final { return getText(TagField::year); }
  std::wstring getLyrics() const final { return getText(TagField::lyrics); }
  std::wstring getComposer() const final { return getText(TagField::composer); }
  std::wstring getLyricist() const final { return getText(TagField::lyricist); }
  std::wstring getOrchestra() const final { return getText(TagField::orchestra); }
  std::wstring getConductor() const final { return getText(TagField::conductor); }
  std::wstring getPublisher() const final { return getText(TagField::publisher); }
  std::wstring getPartOfSet() const final { return getText(TagField::partOfSet); }
  std::wstring getComment() const final { return getText(TagField::comment); }

  bool setTitle(std::wstring_view text) { return setText(TagField::title, text); }
  bool setArtist(std::wstring_view text) { return setText(TagField::artist, text); }
  bool setAlbum(std::wstring_view text) { return setText(TagField::album, text); }
  bool setGenre(std::wstring_view text) { return setText(TagField::genre, text); }
  bool setTrackText(std::wstring_view text) { return setText(TagField::track, text); }
  bool setYearText(std::wstring_view text) { return setText(TagField::year, text); }
  bool setLyrics(std::wstring_view text) { return setText(TagField::lyrics, text); }
  bool setComposer(std::wstring_view text) { return setText(TagField::composer, text); }
  bool setLyricist(std::wstring_view text) { return setText(TagField::lyricist, text); }
  bool setOrchestra(std::wstring_view text) { return setText(TagField::orchestra, text); }
  bool setConductor(std::wstring_view text) { return setText(TagField::conductor, text); }
  bool setPublisher(std::wstring_view text) { return setText(TagField::publisher, text); }
  bool setPartOfSet(std::wstring_view text) { return setText(TagField::partOfSet, text); }
  bool setComment(std::wstring_view text) { return setText(TagField::comment, text); }

 protected:
  TagReader(TagKind kind, std::wstring_view path) : kind_(kind), path_(path) {}

 private:
  TagKind kind_;
  std::wstring path_;
};

}  // namespace velmora
