/*
 * Parses an ID3v2 tag into its header fields and an unaltered body, and walks the frames in that
 * body. read() checks the header and loads the body; fromBytes() does so from memory, and
 * findEmbeddedID3 tries read() at the marks it meets. forEachFrame starts at firstFrameOffset and
 * moves on by frameSize, which may look ahead for a known frame id. canBeRebuilt judges what lies
 * beyond the point where that walk stops.
 */
#include "library/tags/id3/id3v2_tag.h"

#include <algorithm>
#include <array>
#include <utility>

#include "library/tags/file/byte_order.h"
#include "library/tags/id3/frame_kinds.h"

namespace velmora {
namespace {

constexpr int kNewestVersion = 4;

constexpr std::uint8_t kUnsynchronised = 0x80;
constexpr std::uint8_t kHasExtendedHeader = 0x40;  // in version 2: compressed
constexpr std::uint8_t kExperimental = 0x20;
constexpr std::uint8_t kUnknownTagFlags = 0x1F;

struct FrameFlagBits {
  std::uint16_t readOnly;
  std::uint16_t transformed;
};
constexpr FrameFlagBits kVersion3Flags = {0x2000, 0x00E0};
constexpr FrameFlagBits kVersion4Flags = {0x1000, 0x004F};

const FrameFlagBits& flagBitsOf(int version) {
  return version == 4 ? kVersion4Flags : kVersion3Flags;
}

// None when a byte has its eighth bit set: the writer then stored a plain number.
std::optional<std::uint32_t> readSyncsafe(std::string_view bytes) {
  // Each byte adds seven bits: 00 00 02 01 gives 2 * 128 + 1 = 257.
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (byteAt(bytes, i) & 0x80) return std::nullopt;
    value = value << 7 | byteAt(bytes, i);
  }
  return value;
}

bool isAllZero(std::string_view bytes) {
  return bytes.find_first_not_of('\0') == std::string_view::npos;
}

}  // namespace

std::optional<ID3v2Tag> ID3v2Tag::read(ByteSource& file, std::uint64_t offset) {
  const auto bytes = file.read(offset, kID3v2HeaderSize);
  if (!bytes || !bytes->starts_with(kID3v2Mark)) return std::nullopt;
  const std::string_view header = *bytes;

  ID3v2Tag tag;
  tag.offset_ = offset;
  tag.version_ = byteAt(header, 3);
  tag.revision_ = byteAt(header, 4);
  tag.flags_ = byteAt(header, 5);
  if (tag.version_ > kNewestVersion || tag.flags_ & kUnknownTagFlags) return std::nullopt;

  const std::uint32_t plainSize =
      bigEndian(header.substr(6, FrameHeaderShape(tag.version_).idSize));
  auto body =
      file.read(offset + kID3v2HeaderSize, readSyncsafe(header.substr(6)).value_or(plainSize));
  if (!body) return std::nullopt;
  tag.body_ = std::move(*body);
  return tag;
}

std::optional<ID3v2Tag> ID3v2Tag::fromBytes(std::string_view bytes) {
  MemoryBytes source(bytes);
  auto tag = read(source, 0);
  if (!tag || tag->end() != bytes.size()) return std::nullopt;
  return tag;
}

std::uint8_t ID3v2Tag::contentFlags() const { return flags_ & kExperimental; }

std::size_t ID3v2Tag::forEachFrame(const std::function<void(const ID3Frame&)>& visit) const {
  const FrameHeaderShape shape(version_);
  const std::string_view body = body_;
  std::size_t offset = firstFrameOffset();
  // The subtraction cannot wrap, because firstFrameOffset stops at the body's end and the size
  // test below keeps each step inside it. A header needs at least one byte after it: in version 3,
  // 10 bytes left end the walk, while 11 may hold a frame.
  while (body.size() - offset > shape.size()) {
    const std::string_view id = body.substr(offset, shape.idSize);
    if (isAllZero(id)) break;
    const std::uint32_t size = frameSize(offset);
    if (size > body.size() - offset - shape.size()) break;

    const std::uint32_t flags = bigEndian(body.substr(offset + 2 * shape.idSize, shape.flagsSize));
    // The views point into body_, so a visitor must not keep them longer than the tag.
    visit(
        {offset, id, static_cast<std::uint16_t>(flags), body.substr(offset + shape.size(), size)});
    offset += shape.size() + size;
  }
  return offset;
}

bool ID3v2Tag::canBeRebuilt() const {
  // A rebuild copies frames byte for byte under a header with only contentFlags(), so a body
  // stored unsynchronised or compressed would no longer be described as such.
  if (flags_ & kUnsynchronised || (version_ < 3 && flags_ & kHasExtendedHeader)) return false;
  if (flags_ & kHasExtendedHeader && firstFrameOffset() == body_.size()) return false;
  // Whatever follows the frames is dropped, so it must be padding, or too short to be a frame.
  const auto rest = std::string_view(body_).substr(forEachFrame([](const ID3Frame&) {}));
  return rest.size() <= FrameHeaderShape(version_).size() || isAllZero(rest);
}

bool ID3v2Tag::isReadOnly(const ID3Frame& frame) const {
  return frame.flags & flagBitsOf(version_).readOnly;
}

bool ID3v2Tag::isTransformed(const ID3Frame& frame) const {
  return frame.flags & flagBitsOf(version_).transformed;
}

std::size_t ID3v2Tag::firstFrameOffset() const {
  if (!(flags_ & kHasExtendedHeader)) return 0;
  const std::string_view field = std::string_view(body_).substr(0, 4);
  // Only in version 4 does the size of the extended header count its own four bytes.
  const std::uint64_t size = version_ == 4 ? readSyncsafe(field).value_or(bigEndian(field))
                                           : std::uint64_t{bigEndian(field)} + 4;
  // A field of 6 skips 10 bytes in version 3 but 6 in version 4. The limit keeps a false size from
  // sending forEachFrame past the body.
  return static_cast<std::size_t>(std::min<std::uint64_t>(size, body_.size()));
}

// Some writers put plain sizes into version 4. Such a size is believed when it cannot be syncsafe,
// or when only the plain reading leads to another frame.
std::uint32_t ID3v2Tag::frameSize(std::size_t frameOffset) const {
  const FrameHeaderShape shape(version_);
  const auto field = std::string_view(body_).substr(frameOffset + shape.idSize, shape.idSize);
  const std::uint32_t plain = bigEndian(field);
  const auto syncsafe = shape.syncsafe ? readSyncsafe(field) : std::nullopt;
  if (!syncsafe) return plain;

  // The field 00 00 01 00 is 128 syncsafe and 256 plain. 256 wins only when a known id follows
  // there and none follows at 128; before padding, 128 stands. Sizes below 128 read alike both
  // ways.
  const std::uint64_t start = frameOffset + shape.size();
  return !isKnownIdAt(start + *syncsafe) && isKnownIdAt(start + plain) ? plain : *syncsafe;
}

bool ID3v2Tag::isKnownIdAt(std::uint64_t offset) const {
  return offset + 4 <= body_.size() &&
         isKnownFrameId(std::string_view(body_).substr(static_cast<std::size_t>(offset), 4));
}

std::optional<ID3v2Tag> findEmbeddedID3(ByteSource& file, std::uint64_t offset) {
  std::array<char, 4096> buffer{};
  for (;;) {
    const std::string_view block(buffer.data(), file.readSome(offset, buffer));
    // Fewer bytes than a header cannot begin a tag. This also ends the loop, as the overlap leaves
    // two bytes to read again at the end of the file.
    if (block.size() < kID3v2HeaderSize) return std::nullopt;
    for (std::size_t hit = block.find(kID3v2Mark); hit != std::string_view::npos;
         hit = block.find(kID3v2Mark, hit + 1)) {
      // A chance mark or an empty tag is passed over and the search goes on. The tag is read from
      // the file, so it may reach beyond the block.
      if (auto tag = ID3v2Tag::read(file, offset + hit); tag && tag->bodySize() > 0) return tag;
    }
    // The blocks overlap, for a mark that lies across two.
    offset += block.size() - (kID3v2Mark.size() - 1);
  }
}

}  // namespace velmora
