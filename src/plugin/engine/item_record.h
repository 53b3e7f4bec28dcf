#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace velmora {

// A song as the player describes it. Texts are in the ANSI code page, and any may be null.
struct ItemRecord {
  char* filename = nullptr;
  char* title = nullptr;
  char* album = nullptr;
  char* artist = nullptr;
  char* comment = nullptr;
  char* genre = nullptr;
  std::int32_t year = 0;
  std::int32_t track = 0;
  std::int32_t length = 0;  // seconds
  // Null, or entries of the form name NUL value NUL, ended by a null pointer.
  char** extendedInfo = nullptr;
};

// The player's list of records.
struct ItemRecordList {
  ItemRecord* records = nullptr;
  std::int32_t size = 0;
  std::int32_t capacity = 0;
};

static_assert(sizeof(void*) != 4 ||
              (sizeof(ItemRecord) == 40 && offsetof(ItemRecord, year) == 24 &&
               offsetof(ItemRecord, extendedInfo) == 36 && sizeof(ItemRecordList) == 12));

// The records in use. A null list, or one that makes no sense, has none.
inline std::span<const ItemRecord> recordsOf(const ItemRecordList* list) {
  if (!list || !list->records || list->size <= 0) return {};
  return {list->records, static_cast<std::size_t>(list->size)};
}

// A record's text, with null read as empty.
inline std::string_view textOf(const char* text) { return text ? text : ""; }

// The value of the first extended field of that name, compared without case; null when there is
// none. It points into the record.
const char* getExtendedInfo(const ItemRecord& record, std::string_view name);

// What follows works on our C heap, so only on records that we made, never on the player's. When
// memory runs out, what was there stays as it was.

// A copy for a record to own; null without memory.
char* newRecordText(std::string_view text);
// Replaces the value of the extended field of that name, or appends the field.
void setExtendedInfo(ItemRecord& record, std::string_view name, std::string_view value);
// A deep copy, without the extended fields that have no name.
ItemRecord copyItemRecord(const ItemRecord& source);
// Frees what the record owns and zeroes it.
void freeItemRecord(ItemRecord& record);

// Makes room for newSize + extra records, unless there is room for more than newSize already.
void reserveItemRecords(ItemRecordList& list, int newSize, int extra);
void appendItemRecordCopies(ItemRecordList& list, const ItemRecordList& source);
// Frees the records and keeps the array.
void emptyItemRecordList(ItemRecordList& list);
// Frees the records and the array.
void freeItemRecordList(ItemRecordList& list);

// A list that owns its records. They may be reordered in place.
class ItemRecords {
 public:
  ItemRecords() = default;
  ItemRecords(ItemRecords&& other) noexcept : list_(std::exchange(other.list_, {})) {}
  ItemRecords& operator=(ItemRecords&& other) noexcept {
    std::swap(list_, other.list_);
    return *this;
  }
  ~ItemRecords() { freeItemRecordList(list_); }

  // Adds a zeroed record for the caller to fill from newRecordText(). Throws std::bad_alloc.
  ItemRecord& append();

  // Frees the records whose index keep() refuses, and closes the gaps.
  template <class Predicate>
  void keepIf(Predicate keep) {
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < list_.size; ++i) {
      if (keep(i)) {
        std::swap(list_.records[kept++], list_.records[i]);
      } else {
        freeItemRecord(list_.records[i]);
      }
    }
    list_.size = kept;
  }

  std::size_t size() const { return static_cast<std::size_t>(list_.size); }
  bool empty() const { return list_.size == 0; }
  ItemRecord* begin() { return list_.records; }
  ItemRecord* end() { return list_.records + list_.size; }
  const ItemRecord* begin() const { return list_.records; }
  const ItemRecord* end() const { return list_.records + list_.size; }
  ItemRecord& operator[](std::size_t index) { return list_.records[index]; }
  const ItemRecord& operator[](std::size_t index) const { return list_.records[index]; }

  // The list as the player reads it.
  const ItemRecordList& list() const { return list_; }

 private:
  ItemRecordList list_;
};

}  // namespace velmora
