/*
 * Turns the frames of an ID3v2 tag into values and notes which frame each value came from.
 * readID3v2Frames() maps a frame's id to a kind and hands the body to a new FrameReader, which
 * strips the encoding byte and picks a reader by the form of the frame. That reader either stores
 * the value or passes the frame over, so that the frame kept for a kind is the one whose value was
 * stored. Along the way it notes whether something in the frame was lost.
 */
#include "library/tags/id3/frame_reader.h"

#include <utility>

#include "core/log.h"
#include "core/tag_descriptions.h"
#include "core/text/characters.h"
#include "core/text/numbers.h"
#include "library/tags/file/byte_order.h"
#include "library/tags/id3/id3_text.h"
#include "library/tags/id3/languages.h"

namespace velmora {
namespace {

constexpr std::pair<std::string_view, double ReplayGain::*> kReplayGainTexts[] = {
    {"replaygain_track_gain", &ReplayGain::trackGain},
    {"replaygain_track_peak", &ReplayGain::trackPeak},
    {"replaygain_album_gain", &ReplayGain::albumGain},
    {"replaygain_album_peak", &ReplayGain::albumPeak}};

// Reads the body of one frame into the values.
class FrameReader {
 public:
  FrameReader(int tagVersion, std::wstring_view songPath, ID3Values& values)
      : tagVersion_(tagVersion), songPath_(songPath), values_(values) {}

  // The kind that the frame now stands for; none when it was passed over.
  std::optional<ID3FrameKind> dispatchFrame(ID3FrameKind kind, std::string_view body);

  bool readAllOfIt() const { return readAllOfIt_; }
  ID3Encoding encoding() const { return encoding_; }

 private:
  bool readTextFrame(ID3FrameKind kind, std::string_view bytes);
  bool readCommentFrame(ID3Text& comment, std::string_view bytes);
  std::optional<ID3FrameKind> readUserTextFrame(std::string_view bytes);
  bool readPictureFrame(std::string_view bytes);
  bool readPopularimeterFrame(std::string_view bytes);

  std::optional<TerminatedText> splitPictureFormat(std::string_view bytes) const;
  std::wstring decode(std::string_view bytes);

  int tagVersion_;
  std::wstring_view songPath_;
  ID3Values& values_;
  // Stays narrow for a popularimeter, whose body has no encoding byte.
  ID3Encoding encoding_ = ID3Encoding::narrow;
  // Only ever cleared, so one loss anywhere in the frame is enough.
  bool readAllOfIt_ = true;
};

// `body` must not be empty, as its first byte is taken off unchecked. The result can differ from
// `kind`, because a user text arrives as `analysis` and may prove to be a fingerprint.
std::optional<ID3FrameKind> FrameReader::dispatchFrame(ID3FrameKind kind, std::string_view body) {
  const FrameForm form = infoOf(kind).form;
  if (form != FrameForm::popularimeter) {
    encoding_ = id3EncodingOf(byteAt(body, 0));
    body.remove_prefix(1);
  }

  const auto keptIf = [kind](bool kept) { return kept ? std::optional(kind) : std::nullopt; };
  switch (form) {
    case FrameForm::text:
    case FrameForm::numericText: return keptIf(readTextFrame(kind, body));
    case FrameForm::comment: return keptIf(readCommentFrame(values_.texts[kind], body));
    case FrameForm::userText: return readUserTextFrame(body);
    case FrameForm::picture: return keptIf(readPictureFrame(body));
    case FrameForm::popularimeter: return keptIf(readPopularimeterFrame(body));
  }
  return std::nullopt;
}

bool FrameReader::readTextFrame(ID3FrameKind kind, std::string_view bytes) {
  std::wstring& field = values_.text(kind);
  // The first text that is not empty wins. An empty one is kept too, but gives way to a later
  // frame.
  if (!field.empty()) return false;

  const std::wstring text = decode(bytes);
  // "(17)" is stored as "Rock". As that differs from the frame's own text, the frame counts as
  // partly read.
  field = kind == ID3FrameKind::genre ? normalizeGenre(text) : text;
  const bool fitsItsForm = infoOf(kind).form != FrameForm::numericText || isAsciiText(text);
  if (field != text || !fitsItsForm) readAllOfIt_ = false;
  return true;
}

bool FrameReader::readCommentFrame(ID3Text& comment, std::string_view bytes) {
  constexpr std::size_t kLanguageSize = 3;
  if (!comment.text.empty() || bytes.size() < kLanguageSize) return false;

  // With a zero byte where the language should start, all that follows this byte is read as the
  // text, without a description.
  if (bytes.front() == '\0') {
    comment = {decode(bytes.substr(1)), std::string(kDefaultID3Language)};
    return true;
  }
  const auto split = splitAtTerminator(bytes.substr(kLanguageSize), encoding_);
  if (!split) return false;
  comment = {decode(split->rest), std::string(bytes.substr(0, kLanguageSize)), decode(split->text)};
  // Some writers leave the description out, so that their text stands in its place.
  if (split->rest.empty() && !comment.description.empty()) {
    std::swap(comment.text, comment.description);
    readAllOfIt_ = false;
  }
  return true;
}

// Only analysis and fingerprint frames yield a kind. Replay gain is stored in the values, but its
// frame is passed over like an unknown user text, so no kept frame records it.
std::optional<ID3FrameKind> FrameReader::readUserTextFrame(std::string_view bytes) {
  if (encoding_ != ID3Encoding::narrow) return std::nullopt;
  if (bytes.starts_with(analysisTagDescription)) {
    // The description stays in the stored data, since the writer puts nothing but the encoding
    // byte in front of it. Unlike with other texts, a later frame replaces an earlier one.
    values_.analysisData = bytes;
    return ID3FrameKind::analysis;
  }
  if (bytes.starts_with(fingerprintTagDescription)) {
    values_.fingerprintData = bytes;
    return ID3FrameKind::fingerprint;
  }
  if (const auto split = splitAtTerminator(bytes, encoding_)) {
    for (const auto& [description, value] : kReplayGainTexts) {
      if (split->text == description) values_.replayGain.*value = leadingDecimal(split->rest);
    }
  }
  return std::nullopt;
}

// Of several pictures the one of the lowest type wins, and among those the first.
bool FrameReader::readPictureFrame(std::string_view bytes) {
  constexpr std::string_view kLinked = "-->";
  constexpr std::string_view kMimePrefix = "image/";
  const auto format = splitPictureFormat(bytes);
  if (!format || format->text == kLinked || format->rest.empty()) return false;

  ID3Picture& picture = values_.picture;
  const auto type = static_cast<std::int8_t>(format->rest.front());
  // With a picture of type 3 stored, one of type 0 replaces it, but a second one of type 3 does
  // not.
  if (!picture.image.bytes.empty() && picture.type <= type) return false;
  const auto split = splitAtTerminator(format->rest.substr(1), encoding_);
  // The last check comes before the first assignment, so a rejected frame leaves the stored
  // picture whole.
  if (!split || split->rest.empty()) return false;

  // Completes a bare format: "PNG" becomes "image/PNG", while "image/png" stays as it is.
  picture.image.mimeType = format->text.starts_with(kMimePrefix) ? "" : kMimePrefix;
  picture.image.mimeType += format->text;
  picture.image.bytes.assign(split->rest.begin(), split->rest.end());
  picture.description = decode(split->text);
  picture.type = type;
  return true;
}

bool FrameReader::readPopularimeterFrame(std::string_view bytes) {
  constexpr std::size_t kCountSize = 4;
  const auto split = splitAtTerminator(bytes, ID3Encoding::narrow);
  if (!values_.popularimeter.empty() || !split || split->rest.empty()) return false;

  const std::string_view numbers = split->rest;
  values_.popularimeter = {std::string(split->text), byteAt(numbers, 0)};
  // One byte of rating and at least four of count. Of a longer count only the low 32 bits are
  // taken: with five bytes, `numbers` has six and the last four are read.
  if (numbers.size() > kCountSize) {
    values_.popularimeter.playCount = bigEndian(numbers.substr(numbers.size() - kCountSize));
  }
  return true;
}

// Version 2 has three letters where the later ones have a terminated MIME type.
std::optional<TerminatedText> FrameReader::splitPictureFormat(std::string_view bytes) const {
  if (tagVersion_ >= 3) return splitAtTerminator(bytes, ID3Encoding::narrow);
  if (bytes.size() < 3) return std::nullopt;
  return TerminatedText{bytes.substr(0, 3), bytes.substr(3)};
}

std::wstring FrameReader::decode(std::string_view bytes) {
  const auto split = splitAtTerminator(bytes, encoding_);
  // Zeros behind the terminator are mere padding; anything else there is a further text, which
  // marks the frame as partly read.
  const bool hasFurtherTexts = split && split->rest.find_first_not_of('\0') != std::string::npos;
  auto text = decodeID3Text(bytes, encoding_);
  if (hasFurtherTexts || !text) readAllOfIt_ = false;
  // Text that cannot be decoded comes back empty after logging, and the frame is already marked as
  // partly read.
  if (text) return std::move(*text);

  logMessage(kLogNow, songPath_);
  logMessage(encoding_ == ID3Encoding::utf16 ? "Error decoding ID3 tag (Missing BOM)"
                                             : "Error decoding ID3 tag (invalid encoding)");
  return {};
}

}  // namespace

KeptFrames readID3v2Frames(const ID3v2Tag& tag, std::wstring_view songPath, ID3Values& values) {
  KeptFrames kept;
  tag.forEachFrame([&](const ID3Frame& frame) {
    const auto kindOfId = frameKindOfId(frame.id);
    // dispatchFrame() needs at least the encoding byte.
    if (!kindOfId || frame.body.empty()) return;
    // A new reader for each frame, as its encoding and its note of losses describe one frame only.
    FrameReader reader(tag.version(), songPath, values);
    const auto kind = reader.dispatchFrame(*kindOfId, frame.body);
    if (!kind) return;
    // Overwrites the entry of an earlier frame of this kind, whose value the reader has just
    // replaced.
    kept[*kind] =
        KeptFrame{.offset = frame.offset,
                  .readOnly = tag.isReadOnly(frame),
                  .partlyRead = !reader.readAllOfIt() || tag.isTransformed(frame),
                  .wantsReencoding = tag.version() < 4 && reader.encoding() != ID3Encoding::narrow};
  });
  return kept;
}

}  // namespace velmora
