#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::standin {

enum class AttributeType { int32, text, binary, boolean, int64 };

struct MediaAttribute {
  std::wstring name;
  AttributeType type = AttributeType::text;
  std::wstring text;  // also the text of "WM/Text" and the MIME type of "WM/Picture"
  std::int64_t number = 0;
  std::wstring description;         // of "WM/Text" and "WM/Picture"
  std::vector<std::uint8_t> bytes;  // of "WM/Picture"
  int stream = 0;
};

// No channels: a video output.
struct MediaOutput {
  int channels = 0;
  int sampleRate = 0;
};

struct MediaPacket {
  int output = 0;
  std::vector<std::uint8_t> bytes;
};

// What the stand-in takes for an ASF file: the attributes and the decoded packets, in a format of
// its own.
struct MediaFile {
  std::vector<MediaAttribute> attributes;
  std::vector<MediaOutput> outputs;
  std::vector<MediaPacket> packets;

  // Misbehaviour for tests.
  bool refusesChanges = false;
  int packetsMissingAtFirst = 0;  // from the end of the first pass over the file
  int packetsMissingLater = 0;    // from the end of every other

  static std::optional<MediaFile> load(std::wstring_view path);
  bool save(std::wstring_view path) const;
};

}  // namespace velmora::standin
