#include "library/tags/id3/id3v2_builder.h"

#include <algorithm>
#include <vector>

#include "core/error.h"
#include "library/tags/file/byte_order.h"
#include "library/tags/id3/frame_writer.h"

namespace velmora {
namespace {

constexpr int kNewTagVersion = 3;
constexpr std::size_t kSmallestNewBody = 2048;

void appendSize(std::string& out, std::size_t size, std::size_t bytes, bool syncsafe) {
  const std::size_t bits = syncsafe ? 7 : 8;
  if (std::uint64_t{size} >> bits * bytes != 0) throw Error("ID3 tag too large");
  while (bytes-- > 0) out += static_cast<char>(size >> bits * bytes & ((1U << bits) - 1));
}

class TagBuilder {
 public:
  TagBuilder(int version, const ID3Values& values)
      : version_(version), shape_(version), values_(values) {}

  // The size is always written afresh, which mends plain sizes in version 4.
  void add(const ID3Frame& frame) {
    frameStarts_.push_back(frames_.size());
    frames_ += frame.id;
    appendSize(frames_, frame.body.size(), shape_.idSize, shape_.syncsafe);
    appendBigEndian(frames_, frame.flags, shape_.flagsSize);
    frames_ += frame.body;
  }

  void writeFrame(const FrameKindInfo& info) {
    const std::string body = frameBodyFor(info.kind, values_, version_);
    if (!body.empty()) add({.id = version_ < 3 ? info.shortId : info.id, .body = body});
  }

  // Without an extended header: its checksum and padding size would no longer be true.
  std::optional<std::string> finish(std::uint8_t revision, std::uint8_t flags, std::size_t room) {
    frames_.resize(std::max(frames_.size(), room));
    std::string tag(kID3v2Mark);
    tag += {static_cast<char>(version_), static_cast<char>(revision), static_cast<char>(flags)};
    appendSize(tag, frames_.size(), 4, /*syncsafe=*/true);
    tag += frames_;
    if (!readsBackAsWritten(tag)) return std::nullopt;
    return tag;
  }

 private:
  // A reader tells where a frame ends partly by what follows it, when its size could be meant
  // plainly or syncsafe. A kept frame that another writer sized so may then, among other frames
  // than before, swallow those that follow it, ours among them.
  bool readsBackAsWritten(std::string_view tag) const {
    const auto written = ID3v2Tag::fromBytes(tag);
    std::vector<std::size_t> starts;
    if (written)
      written->forEachFrame([&](const ID3Frame& frame) { starts.push_back(frame.offset); });
    return starts == frameStarts_;
  }

  int version_;
  FrameHeaderShape shape_;
  const ID3Values& values_;
  std::string frames_;
  std::vector<std::size_t> frameStarts_;
};

}  // namespace

std::optional<std::string> buildNewID3v2(const ID3Values& values, std::size_t room) {
  TagBuilder builder(kNewTagVersion, values);
  for (const FrameKindInfo& info : kFrameKinds) builder.writeFrame(info);
  return builder.finish(0, 0, std::max(room, kSmallestNewBody));
}

std::optional<std::string> rebuildID3v2(const ID3v2Tag& tag, const KeptFrames& kept,
                                        const ID3Values& values, const PerFrameKind<bool>& dirty) {
  TagBuilder builder(tag.version(), values);
  tag.forEachFrame([&](const ID3Frame& frame) {
    const auto replaced = std::ranges::find_if(kFrameKinds, [&](const FrameKindInfo& info) {
      return dirty[info.kind] && kept[info.kind] && kept[info.kind]->offset == frame.offset;
    });
    if (replaced == kFrameKinds.end()) {
      builder.add(frame);
    } else {
      builder.writeFrame(*replaced);
    }
  });
  for (const FrameKindInfo& info : kFrameKinds) {
    if (dirty[info.kind] && !kept[info.kind]) builder.writeFrame(info);
  }
  return builder.finish(tag.revision(), tag.contentFlags(), tag.bodySize());
}

}  // namespace velmora
