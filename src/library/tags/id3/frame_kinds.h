#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "library/tags/tag_reader.h"

namespace velmora {

// The frames that we read and write, in the order in which a new tag holds them.
enum class ID3FrameKind {
  title,
  artist,
  album,
  genre,
  composer,
  lyricist,
  orchestra,
  conductor,
  publisher,
  comment,
  lyrics,
  year,
  track,
  length,
  analysis,
  fingerprint,
  picture,
  partOfSet,
  popularimeter
};
inline constexpr std::size_t kFrameKindCount = 19;

// How the body of a frame is laid out.
enum class FrameForm {
  text,
  numericText,  // read like text, always written one byte a character
  comment,
  userText,
  picture,
  popularimeter
};

struct FrameKindInfo {
  ID3FrameKind kind;
  std::string_view id;       // in versions 3 and 4
  std::string_view shortId;  // in version 2
  FrameForm form;
  std::optional<TagField> field;
};

inline constexpr std::array<FrameKindInfo, kFrameKindCount> kFrameKinds = {{
    {ID3FrameKind::title, "TIT2", "TT2", FrameForm::text, TagField::title},
    {ID3FrameKind::artist, "TPE1", "TP1", FrameForm::text, TagField::artist},
    {ID3FrameKind::album, "TALB", "TAL", FrameForm::text, TagField::album},
    {ID3FrameKind::genre, "TCON", "TCO", FrameForm::text, TagField::genre},
    {ID3FrameKind::composer, "TCOM", "TCM", FrameForm::text, TagField::composer},
    {ID3FrameKind::lyricist, "TEXT", "TXT", FrameForm::text, TagField::lyricist},
    {ID3FrameKind::orchestra, "TPE2", "TP2", FrameForm::text, TagField::orchestra},
    {ID3FrameKind::conductor, "TPE3", "TP3", FrameForm::text, TagField::conductor},
    {ID3FrameKind::publisher, "TPUB", "TPB", FrameForm::text, TagField::publisher},
    {ID3FrameKind::comment, "COMM", "COM", FrameForm::comment, TagField::comment},
    {ID3FrameKind::lyrics, "USLT", "ULT", FrameForm::comment, TagField::lyrics},
    {ID3FrameKind::year, "TYER", "TYE", FrameForm::numericText, TagField::year},
    {ID3FrameKind::track, "TRCK", "TRK", FrameForm::numericText, TagField::track},
    {ID3FrameKind::length, "TLEN", "TLE", FrameForm::numericText},
    {ID3FrameKind::analysis, "TXXX", "TXX", FrameForm::userText},
    {ID3FrameKind::fingerprint, "TXXX", "TXX", FrameForm::userText},
    {ID3FrameKind::picture, "APIC", "PIC", FrameForm::picture},
    {ID3FrameKind::partOfSet, "TPOS", "TPA", FrameForm::numericText, TagField::partOfSet},
    {ID3FrameKind::popularimeter, "POPM", "POP", FrameForm::popularimeter},
}};

// One value for each kind of frame.
template <typename Value>
class PerFrameKind {
 public:
  Value& operator[](ID3FrameKind kind) { return values_[static_cast<std::size_t>(kind)]; }
  const Value& operator[](ID3FrameKind kind) const {
    return values_[static_cast<std::size_t>(kind)];
  }

 private:
  std::array<Value, kFrameKindCount> values_{};
};

constexpr const FrameKindInfo& infoOf(ID3FrameKind kind) {
  return kFrameKinds[static_cast<std::size_t>(kind)];
}

// Every user text counts as `analysis` until its description is read.
std::optional<ID3FrameKind> frameKindOfId(std::string_view id);
ID3FrameKind frameKindOfField(TagField field);

// Whether some version of ID3v2, or common practice, defines `id`.
bool isKnownFrameId(std::string_view id);

}  // namespace velmora
