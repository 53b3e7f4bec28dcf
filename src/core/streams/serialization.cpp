#include "core/streams/serialization.h"

#include "core/heap_cost.h"

namespace velmora {

std::optional<std::wstring> readOptionalString(DataInput& in) {
  if (!in.readBoolean()) return std::nullopt;
  return in.readUTF();
}

void writeOptionalString(DataOutput& out, std::optional<std::wstring_view> text) {
  out.writeBoolean(text.has_value());
  if (text) out.writeUTF(*text);
}

std::optional<std::wstring> readNonEmptyString(DataInput& in) {
  std::wstring text = in.readUTF();
  if (text.empty()) return std::nullopt;
  return text;
}

void writeString(DataOutput& out, std::optional<std::wstring_view> text) {
  out.writeUTF(text.value_or(L""));
}

void writeNarrowString(DataOutput& out, std::optional<std::string_view> text) {
  out.writeUTF(text.value_or(""));
}

std::vector<std::uint8_t> readByteArray(DataInput& in) {
  const std::int32_t count = in.readInt();
  if (!in.canHold(count)) {
    in.fail("Invalid byte count");
    return {};
  }
  if (count > 0 && !in.claimMemory(static_cast<std::uint64_t>(count) + kHeapBlockOverhead)) {
    return {};
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
  in.read(bytes);
  return bytes;
}

void writeByteArray(DataOutput& out, std::span<const std::uint8_t> bytes) {
  out.writeInt(static_cast<std::int32_t>(bytes.size()));
  out.write(bytes);
}

const std::wstring* readStringRef(DataInput& in, ReadStringTable& table) {
  const std::optional<std::size_t> position = readStringPosition(in, table);
  return position ? &table[*position] : nullptr;
}

std::optional<std::size_t> readStringPosition(DataInput& in, ReadStringTable& table) {
  const std::int32_t index = in.readInt();
  if (index < 0) in.fail("Invalid string index");
  if (index <= 0) return std::nullopt;
  const auto position = static_cast<std::size_t>(index - 1);
  if (position < table.size()) return position;
  // The deque's blocks and index come to little more than the string itself.
  if (!in.claimMemory(2 * sizeof(std::wstring))) return std::nullopt;
  table.emplace_back(in.readUTF());
  return table.size() - 1;
}

std::uint32_t WriteStringTable::hashOf(std::wstring_view text) {
  return static_cast<std::uint32_t>(std::hash<std::wstring_view>()(text));
}

WriteStringTable::Prepared& WriteStringTable::preparedSlot(std::wstring_view text) {
  constexpr int kAlignmentBits = 4;
  const auto address = reinterpret_cast<std::uintptr_t>(text.data());
  return prepared_[(address >> kAlignmentBits) % kPreparedSlots];
}

void WriteStringTable::prepare(std::wstring_view text) {
  const std::uint32_t hash = hashOf(text);
  preparedSlot(text) = {text.data(), text.size(), hash};
  index_.prefetch(hash);
}

WriteStringTable::Use WriteStringTable::use(std::wstring_view text) {
  // Each text outlives the table, so that an address and a size still stand for the same text.
  const Prepared& prepared = preparedSlot(text);
  const bool isPrepared = prepared.data == text.data() && prepared.size == text.size();
  const std::uint32_t hash = isPrepared ? prepared.hash : hashOf(text);
  const Entry* known = index_.find(hash, [&](const Entry& entry) { return entry.text == text; });
  if (known) return {known->number, false};
  entries_.push_back({text, static_cast<std::int32_t>(size() + 1)});
  index_.insert(hash, entries_.back());
  return {entries_.back().number, true};
}

void writeStringRef(DataOutput& out, std::optional<std::wstring_view> text,
                    WriteStringTable& table) {
  if (!text) return out.writeInt(0);
  const auto [number, isFirst] = table.use(*text);
  out.writeInt(number);
  if (isFirst) out.writeUTF(*text);
}

}  // namespace velmora
