#include "library/records/analysis_blob.h"

#include "core/streams/memory_streams.h"
#include "core/text/base64.h"

namespace velmora {
namespace {

constexpr int kPlainBlobVersion = 1;
constexpr int kGroupBlobVersion = 2;
constexpr std::size_t kBlobHeaderSize = 6;
constexpr std::size_t kBlobValuesSize = 2 * kAnalysisSize;

}  // namespace

std::string AnalysisBlob::toBase64() const {
  MemoryDataOutput out;
  out.writeByte(groupValues ? kGroupBlobVersion : kPlainBlobVersion);
  out.writeBoolean(processed);
  out.writeInt(serverValue);
  out.writeShorts(values);
  if (groupValues) out.writeShorts(*groupValues);
  return base64Encode(out.bytes());
}

std::optional<AnalysisBlob> AnalysisBlob::fromBase64(std::string_view text) {
  const std::vector<std::uint8_t> bytes = base64Decode(text);
  MemoryDataInput in(bytes);
  AnalysisBlob blob;

  const bool hasHeader = bytes.size() == kBlobHeaderSize + kBlobValuesSize ||
                         bytes.size() == kBlobHeaderSize + 2 * kBlobValuesSize;
  if (hasHeader) {
    const int version = in.readByte();
    if (version != kPlainBlobVersion && version != kGroupBlobVersion) return std::nullopt;
    blob.processed = in.readBoolean();
    blob.serverValue = in.readInt();
  } else if (bytes.size() != kBlobValuesSize) {
    return std::nullopt;
  }
  in.readShorts(blob.values);
  return blob;
}

}  // namespace velmora
