/*
 * Builds frame bodies from the values, as the counterpart of the frame reader. frameBodyFor()
 * chooses a builder by the form of the kind, and each builder lays out its fields in the order in
 * which the reader takes them apart. An empty body means that there is no frame to write.
 */
#include "library/tags/id3/frame_writer.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/text/characters.h"
#include "core/text/encoding.h"
#include "library/tags/file/byte_order.h"
#include "library/tags/id3/id3_text.h"
#include "library/tags/id3/languages.h"

namespace velmora {
namespace {

// No encoding byte for empty data, as a body of that byte alone would no longer count as empty.
std::string narrowBody(std::string_view bytes) {
  if (bytes.empty()) return {};
  return static_cast<char>(ID3Encoding::narrow) + std::string(bytes);
}

std::string textBody(std::wstring_view text, int tagVersion) {
  if (text.empty()) return {};
  const ID3TextEncoder encoder(tagVersion, {text});
  return encoder.encodingByte() + encoder.encode(text);
}

std::string commentBody(const ID3Text& comment, int tagVersion) {
  // One encoder is built from both texts, because a single encoding byte speaks for the two.
  const ID3TextEncoder encoder(tagVersion, {comment.description, comment.text});
  std::string body(1, encoder.encodingByte());
  body += comment.language.empty() ? kDefaultID3Language : comment.language;
  return body + encoder.encodeTerminated(comment.description) + encoder.encode(comment.text);
}

// Version 2 names the format in three letters: "JPG" for "image/jpeg".
std::string pictureFormat(const std::string& mimeType, int tagVersion) {
  if (tagVersion >= 3) return mimeType + '\0';
  // Without a slash find() gives npos, and npos + 1 wraps to 0, so the whole string is taken.
  std::string letters = mimeType.substr(mimeType.find('/') + 1);
  std::ranges::transform(letters, letters.begin(), toUpperAscii<char>);
  if (letters == "JPEG") return "JPG";
  // The field is three bytes wide without a terminator, so longer names are cut and shorter ones
  // padded with spaces.
  letters.resize(3, ' ');
  return letters;
}

std::string pictureBody(const ID3Picture& picture, int tagVersion) {
  if (picture.image.bytes.empty()) return {};
  const ID3TextEncoder encoder(tagVersion, {picture.description});
  std::string body = encoder.encodingByte() + pictureFormat(picture.image.mimeType, tagVersion);
  body += static_cast<char>(picture.type);
  body += encoder.encodeTerminated(picture.description);
  body += asText(picture.image.bytes);
  return body;
}

std::string popularimeterBody(const Popularimeter& popularimeter) {
  if (popularimeter.empty()) return {};
  // The zero byte ends the address; the rating and four bytes of count follow, where the reader
  // looks for them.
  std::string body = popularimeter.email + '\0' + static_cast<char>(popularimeter.rating);
  appendBigEndian(body, popularimeter.playCount, 4);
  return body;
}

}  // namespace

std::string frameBodyFor(ID3FrameKind kind, const ID3Values& values, int tagVersion) {
  switch (infoOf(kind).form) {
    case FrameForm::text: return textBody(values.text(kind), tagVersion);
    case FrameForm::numericText: return narrowBody(wideToMultiByte(values.text(kind)));
    case FrameForm::comment: return commentBody(values.texts[kind], tagVersion);
    case FrameForm::userText:
      // Both already begin with their description, so only the encoding byte is added.
      return narrowBody(kind == ID3FrameKind::analysis ? values.analysisData
                                                       : values.fingerprintData);
    case FrameForm::picture: return pictureBody(values.picture, tagVersion);
    case FrameForm::popularimeter: return popularimeterBody(values.popularimeter);
  }
  return {};
}

}  // namespace velmora
