/*
 * Manages the player's record layout on the C heap: texts, extended fields and arrays come from
 * calloc or realloc and go back through free. Reading and setting an extended field share one
 * search, which yields the slot in the array so that its pointer can be replaced. Deep copies are
 * built from the same setters, and lists grow through reserveItemRecords(), which reports failure
 * just by leaving the capacity as it was.
 */
#include "plugin/engine/item_record.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace velmora {
namespace {

// Copying and freeing both walk this table, so an owned text member that is not in it would be
// neither copied nor freed.
constexpr char* ItemRecord::*kRecordTexts[] = {&ItemRecord::filename, &ItemRecord::title,
                                               &ItemRecord::album,    &ItemRecord::artist,
                                               &ItemRecord::comment,  &ItemRecord::genre};

std::span<char*> extendedFields(const ItemRecord& record) {
  // A null array counts as no fields; otherwise the terminating null pointer ends the count and is
  // not part of the span.
  std::size_t count = 0;
  while (record.extendedInfo && record.extendedInfo[count]) ++count;
  return {record.extendedInfo, count};
}

const char* fieldValue(const char* field) { return field + std::strlen(field) + 1; }

char** findExtendedField(const ItemRecord& record, std::string_view name) {
  // Folds ASCII letters alone, whatever the locale; other bytes must match exactly.
  const auto fold = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  for (char*& field : extendedFields(record)) {
    if (std::ranges::equal(std::string_view(field), name, {}, fold, fold)) return &field;
  }
  return nullptr;
}

char* newExtendedField(std::string_view name, std::string_view value) {
  // Two extra bytes hold the NUL after the name and the one after the value, both zeroed by
  // calloc. "RATING" with "5" takes 6 + 1 + 2 = 9 bytes, with the value at offset 7.
  auto* field = static_cast<char*>(std::calloc(name.size() + value.size() + 2, 1));
  if (!field) return nullptr;
  name.copy(field, name.size());
  value.copy(field + name.size() + 1, value.size());
  return field;
}

// The new slot holds null; null is the answer without memory.
char** appendExtendedSlot(ItemRecord& record) {
  const std::size_t count = extendedFields(record).size();
  // Room for the old fields, the new one and the terminator. If realloc fails, the old array is
  // still valid and still the record's.
  auto* grown = static_cast<char**>(std::realloc(record.extendedInfo, (count + 2) * sizeof(char*)));
  if (!grown) return nullptr;
  grown[count] = grown[count + 1] = nullptr;
  record.extendedInfo = grown;
  return grown + count;
}

}  // namespace

const char* getExtendedInfo(const ItemRecord& record, std::string_view name) {
  char** field = findExtendedField(record, name);
  return field ? fieldValue(*field) : nullptr;
}

char* newRecordText(std::string_view text) {
  auto* copy = static_cast<char*>(std::calloc(text.size() + 1, 1));
  if (copy) text.copy(copy, text.size());
  return copy;
}

void setExtendedInfo(ItemRecord& record, std::string_view name, std::string_view value) {
  char** slot = findExtendedField(record, name);
  if (!slot) slot = appendExtendedSlot(record);
  if (!slot) return;
  // The new field is complete before the old one is freed, so `value` may point into the old one.
  // Without memory an existing field stays, and a freshly appended slot stays null, which simply
  // ends the list.
  if (char* field = newExtendedField(name, value)) std::free(std::exchange(*slot, field));
}

ItemRecord copyItemRecord(const ItemRecord& source) {
  ItemRecord copy{.year = source.year, .track = source.track, .length = source.length};
  for (const auto text : kRecordTexts) {
    if (source.*text) copy.*text = newRecordText(source.*text);
  }
  for (const char* field : extendedFields(source)) {
    // Going through the setter merges repeated names: the copy has one such field, with the last
    // value.
    if (*field != '\0') setExtendedInfo(copy, field, fieldValue(field));
  }
  return copy;
}

void freeItemRecord(ItemRecord& record) {
  for (const auto text : kRecordTexts) std::free(record.*text);
  for (char* field : extendedFields(record)) std::free(field);
  std::free(record.extendedInfo);
  // Zeroing drops the freed pointers, so freeing the record again does nothing.
  record = {};
}

void reserveItemRecords(ItemRecordList& list, int newSize, int extra) {
  if (newSize < list.capacity || newSize < list.size) return;
  const std::int64_t capacity = std::int64_t{newSize} + std::max(extra, 0);
  // Computed in 64 bits so that the sum cannot overflow, and limited so that the array's size in
  // bytes fits 32 bits.
  if (capacity <= 0 || capacity > INT32_MAX / std::int64_t{sizeof(ItemRecord)}) return;
  void* grown = std::realloc(list.records, static_cast<std::size_t>(capacity) * sizeof(ItemRecord));
  if (!grown) return;
  list.records = static_cast<ItemRecord*>(grown);
  list.capacity = static_cast<std::int32_t>(capacity);
}

void appendItemRecordCopies(ItemRecordList& list, const ItemRecordList& source) {
  const int newSize = list.size + source.size;
  reserveItemRecords(list, newSize, 0);
  // Checks for room before the first copy, so either all records are appended or none.
  if (list.capacity < newSize) return;
  for (const ItemRecord& record : recordsOf(&source)) {
    list.records[list.size++] = copyItemRecord(record);
  }
}

void emptyItemRecordList(ItemRecordList& list) {
  for (std::int32_t i = 0; i < list.size; ++i) freeItemRecord(list.records[i]);
  list.size = 0;
}

void freeItemRecordList(ItemRecordList& list) {
  emptyItemRecordList(list);
  std::free(list.records);
  list = {};
}

ItemRecord& ItemRecords::append() {
  // Growing by half keeps reallocations rare: from an empty list, capacities run 1, 2, 4, 7, 11.
  // Growth may move the array, so references from earlier calls do not survive it.
  reserveItemRecords(list_, list_.size, list_.size / 2 + 1);
  if (list_.size == list_.capacity) throw std::bad_alloc();
  // Memory from realloc is not initialised; the zeroed record makes it fit for freeItemRecord()
  // even if the caller fills in nothing.
  return list_.records[list_.size++] = {};
}

}  // namespace velmora
