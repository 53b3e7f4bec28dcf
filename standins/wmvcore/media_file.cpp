/*
 * Stores a MediaFile as a mark followed by its fields, and reads it back. Loader and Saver offer
 * the same operations, and transferMediaFile runs either of them over one list of fields, so the
 * order there is the file format. Loading gives nothing for an unreadable file, a wrong mark or
 * data that ends early.
 */
#include "standins/wmvcore/media_file.h"

#include "core/files/file_io.h"
#include "core/streams/memory_streams.h"

namespace velmora::standin {
namespace {

constexpr std::wstring_view kMediaFileMark = L"stand-in media";

// One description of the format serves both directions: `stream` fills the fields or stores them.
void transferMediaFile(auto& stream, MediaFile& file) {
  // Adding, removing or reordering a field here changes the format in both directions, so files
  // saved earlier no longer match.
  stream.list(file.attributes, [&](MediaAttribute& a) {
    stream.fields(a.name, a.type, a.text, a.number, a.description, a.bytes, a.stream);
  });
  stream.list(file.outputs, [&](MediaOutput& o) { stream.fields(o.channels, o.sampleRate); });
  stream.list(file.packets, [&](MediaPacket& p) { stream.fields(p.output, p.bytes); });
  stream.fields(file.refusesChanges, file.packetsMissingAtFirst, file.packetsMissingLater);
}

struct Loader {
  void field(std::wstring& text) { text = in.readUTF(); }
  void field(std::vector<std::uint8_t>& bytes) {
    bytes.resize(count());
    in.read(bytes);
  }
  template <typename Number>
  void field(Number& number) {
    // Numbers, flags and enumerations all travel as 64-bit values, whatever their size in memory.
    // Text and byte vectors go to the overloads above.
    number = static_cast<Number>(in.readLong());
  }
  void fields(auto&... values) { (field(values), ...); }
  void list(auto& items, auto transferItem) {
    items.resize(count());
    for (auto& item : items) transferItem(item);
  }
  // A count that the input cannot hold is read as 0, before resize acts on it.
  std::size_t count() {
    const std::int32_t claimed = in.readInt();
    return in.canHold(claimed) ? static_cast<std::size_t>(claimed) : 0;
  }

  DataInput& in;
};

struct Saver {
  void field(const std::wstring& text) { out.writeUTF(text); }
  void field(const std::vector<std::uint8_t>& bytes) {
    out.writeInt(static_cast<std::int32_t>(bytes.size()));
    out.write(bytes);
  }
  void field(const auto& number) { out.writeLong(static_cast<std::int64_t>(number)); }
  void fields(const auto&... values) { (field(values), ...); }
  void list(auto& items, auto transferItem) {
    out.writeInt(static_cast<std::int32_t>(items.size()));
    for (auto& item : items) transferItem(item);
  }

  DataOutput& out;
};

}  // namespace

std::optional<MediaFile> MediaFile::load(std::wstring_view path) {
  const auto bytes = readWholeFile(path);
  if (!bytes) return std::nullopt;
  MemoryDataInput in(*bytes);
  if (in.readUTF() != kMediaFileMark) return std::nullopt;
  MediaFile file;
  Loader loader{in};
  transferMediaFile(loader, file);
  // The loader does not check its single reads, so data that ended early is turned away here,
  // after the whole transfer.
  if (in.ranShort()) return std::nullopt;
  return file;
}

bool MediaFile::save(std::wstring_view path) const {
  MemoryDataOutput out;
  out.writeUTF(kMediaFileMark);
  // The shared transfer needs a file that it may change, and this method is const.
  MediaFile copy = *this;
  Saver saver{out};
  transferMediaFile(saver, copy);
  return File(path, FileMode::create).writeAll(out.bytes());
}

}  // namespace velmora::standin
