#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/hash_index.h"
#include "core/streams/data_input.h"
#include "core/streams/data_output.h"

namespace velmora {

// A boolean, and the text when there is one.
std::optional<std::wstring> readOptionalString(DataInput& in);
void writeOptionalString(DataOutput& out, std::optional<std::wstring_view> text);

// A plain text, of which the empty one stands for none.
std::optional<std::wstring> readNonEmptyString(DataInput& in);
void writeString(DataOutput& out, std::optional<std::wstring_view> text);
void writeNarrowString(DataOutput& out, std::optional<std::string_view> text);

// An int count, then the bytes. A count that the data cannot hold fails the stream.
std::vector<std::uint8_t> readByteArray(DataInput& in);
void writeByteArray(DataOutput& out, std::span<const std::uint8_t> bytes);

// A text that repeats is stored once: each use is an int index from 1 (0 for none), and the first
// use is followed by the text. Reader and writer each keep a table of the texts so far.
using ReadStringTable = std::deque<std::wstring>;

// The writer's table numbers the texts without copying them: each must outlive the table.
class WriteStringTable {
 public:
  struct Use {
    std::int32_t number;
    bool isFirst;
  };
  Use use(std::wstring_view text);
  // Hashes a text that use() will soon be given, and asks for its place in the table. A writer
  // that sees its texts coming need not wait for memory at each use.
  void prepare(std::wstring_view text);

  std::size_t size() const { return entries_.size(); }
  void reserve(std::size_t count) { index_.reserve(count); }

 private:
  struct Entry {
    std::wstring_view text;
    std::int32_t number;
  };

  // The hashes that prepare() worked out, by the texts' addresses.
  struct Prepared {
    const wchar_t* data = nullptr;
    std::size_t size = 0;
    std::uint32_t hash = 0;
  };
  static constexpr std::size_t kPreparedSlots = 64;

  static std::uint32_t hashOf(std::wstring_view text);
  Prepared& preparedSlot(std::wstring_view text);

  std::deque<Entry> entries_;
  HashIndex<const Entry> index_;
  std::array<Prepared, kPreparedSlots> prepared_{};
};

// The table's own entry, valid as long as the table; null for none. A negative index fails the
// stream.
const std::wstring* readStringRef(DataInput& in, ReadStringTable& table);
// The same as the entry's position in the table, for a reader that keeps something of its own
// for each entry.
std::optional<std::size_t> readStringPosition(DataInput& in, ReadStringTable& table);
void writeStringRef(DataOutput& out, std::optional<std::wstring_view> text,
                    WriteStringTable& table);

}  // namespace velmora
