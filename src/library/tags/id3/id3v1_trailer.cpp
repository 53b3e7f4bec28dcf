/*
 * Reads the fixed-size ID3v1 block at the end of a file, lends its fields to values that are still
 * empty, and builds a new block from edited values. kTrailerTexts drives both directions, so
 * fill() and rewritten() agree on where each text lies. The original bytes are kept, and
 * rewritten() patches a copy of them, which leaves skipped fields as they were.
 */
#include "library/tags/id3/id3v1_trailer.h"

#include <algorithm>

#include "core/text/encoding.h"
#include "core/text/loose.h"
#include "core/text/numbers.h"
#include "library/tags/file/byte_order.h"
#include "library/tags/id3/id3_text.h"

namespace velmora {
namespace {

struct TrailerText {
  ID3FrameKind kind;
  std::size_t offset;
  std::size_t size;

  std::wstring in(std::string_view trailer) const {
    return tryTagTextToWide(trailer.substr(offset, size)).value_or(L"");
  }
};

// The comment gets 28 bytes, because the two after it may hold the zero mark and the track number.
constexpr TrailerText kTrailerTexts[] = {{ID3FrameKind::title, 3, 30},
                                         {ID3FrameKind::artist, 33, 30},
                                         {ID3FrameKind::album, 63, 30},
                                         {ID3FrameKind::year, 93, 4},
                                         {ID3FrameKind::comment, 97, 28}};
constexpr std::size_t kTrackMarkOffset = 125;
constexpr std::size_t kTrackOffset = 126;
constexpr std::size_t kGenreOffset = 127;

// Without its accents; empty when it is still not ASCII.
std::string toID3v1Text(std::wstring text) {
  std::ranges::transform(text, text.begin(), stripAccent);
  return isAsciiText(text) ? wideToUtf8(text) : std::string();
}

}  // namespace

std::optional<ID3v1Trailer> ID3v1Trailer::read(ByteSource& file, std::uint64_t earliest) {
  // Tested first, since file.size() - kSize would wrap around for a shorter file.
  if (file.size() < earliest + kSize) return std::nullopt;
  auto bytes = file.read(file.size() - kSize, kSize);
  if (!bytes || !bytes->starts_with("TAG")) return std::nullopt;
  return ID3v1Trailer(std::move(*bytes));
}

int ID3v1Trailer::minorVersion() const { return bytes_[kTrackMarkOffset] == '\0' ? 1 : 0; }

PerFrameKind<bool> ID3v1Trailer::fill(ID3Values& values) const {
  PerFrameKind<bool> filled;
  const auto offer = [&](ID3FrameKind kind, std::wstring_view text) {
    if (!values.text(kind).empty() || text.empty()) return;
    values.text(kind) = text;
    filled[kind] = true;
  };

  for (const TrailerText& field : kTrailerTexts) offer(field.kind, field.in(bytes_));
  if (minorVersion() == 1) {
    offer(ID3FrameKind::track, std::to_wstring(byteAt(bytes_, kTrackOffset)));
  }
  const std::uint8_t genre = byteAt(bytes_, kGenreOffset);
  // Stored even when the genre text is already set or the byte is beyond the list, so that
  // rewritten() can put the same byte back.
  values.genreIndex = genre;
  if (genre < id3Genres().size()) offer(ID3FrameKind::genre, id3Genres()[genre]);
  return filled;
}

std::string ID3v1Trailer::rewritten(const ID3Values& values,
                                    const PerFrameKind<bool>& changed) const {
  std::string bytes = bytes_;
  bool commentWasWritten = false;
  for (const TrailerText& field : kTrailerTexts) {
    const std::wstring& value = values.text(field.kind);
    std::string text = toID3v1Text(value);
    if (!changed[field.kind] && (text.empty() || value == field.in(bytes_))) continue;
    // A longer text is cut and a shorter one padded with zeros: a title of 40 characters keeps 30,
    // and "Abba" gets 26 zeros. ASCII has one byte per character, so no cut splits one.
    text.resize(field.size);
    bytes.replace(field.offset, field.size, text);
    if (field.kind == ID3FrameKind::comment) commentWasWritten = true;
  }

  // Without a track number these two bytes may be the end of the comment.
  const int track = leadingNumber(values.text(ID3FrameKind::track));
  // A new comment must also clear them when there was no track mark, or the tail of the old
  // comment would follow it.
  if (track != 0 || changed[ID3FrameKind::track] || (commentWasWritten && minorVersion() == 0)) {
    bytes[kTrackMarkOffset] = '\0';
    bytes[kTrackOffset] = static_cast<char>(track);
  }
  bytes[kGenreOffset] = static_cast<char>(values.genreIndex);
  return bytes;
}

}  // namespace velmora
