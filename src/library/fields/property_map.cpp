#include "library/fields/property_map.h"

#include "core/heap_cost.h"
#include "library/fields/checked_reading.h"
#include "library/fields/storable_text.h"

namespace velmora {
namespace {

constexpr int kPropertyMapVersion = 1;
constexpr std::size_t kSmallestProperty = 4;
// A tree node with its two strings; texts that do not fit in them claim their own.
constexpr std::size_t kPropertyCost =
    sizeof(PropertyMap::value_type) + 4 * sizeof(void*) + kHeapBlockOverhead;

}  // namespace

PropertyMap readPropertyMap(DataInput& in) {
  if (in.readByte() != kPropertyMapVersion) throw Error("Unsupported version");
  PropertyMap map;
  for (int left = readCount(in, kSmallestProperty, kPropertyCost); left > 0; --left) {
    std::wstring key = storableText(in.readUTF());
    map[std::move(key)] = storableText(in.readUTF());
  }
  return map;
}

void writePropertyMap(DataOutput& out, const PropertyMap& map) {
  out.writeByte(kPropertyMapVersion);
  out.writeInt(static_cast<std::int32_t>(map.size()));
  for (const auto& [key, value] : map) {
    out.writeUTF(key);
    out.writeUTF(value);
  }
}

}  // namespace velmora
