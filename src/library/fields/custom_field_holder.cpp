/*
 * Keeps a record's extra fields in a short list searched by id, and moves them to and from the
 * cache file. Setters and readFields both go through store, which cuts texts and drops values that
 * mean absence. In the file each field is an id followed by its value, with neither type nor
 * length, so the id alone tells readValue what to read. Record classes extend the virtual
 * functions for ids of their own.
 */
#include "library/fields/custom_field_holder.h"

#include <algorithm>

#include "core/error.h"
#include "core/heap_cost.h"
#include "core/streams/data_input.h"
#include "library/fields/storable_text.h"

namespace velmora {
namespace {

constexpr FieldId kFirstTextField = 100;
constexpr FieldId kFirstObjectField = 200;

// The type test is settled at compile time. Only integers, pointers and texts can mean absence: a
// double of 0.0, an empty map or an empty id list stays as a present field.
bool meansAbsent(const FieldValue& value) {
  return std::visit(
      []<class T>(const T& held) {
        if constexpr (std::is_integral_v<T> || std::is_pointer_v<T> ||
                      std::is_same_v<T, std::wstring>) {
          return held == T{};
        } else {
          return false;
        }
      },
      value);
}

// std::visit picks the overload by the type held. Both pointer types convert to const void* and so
// end in the overload that throws.
struct ValueWriter {
  DataOutput& out;

  void operator()(std::int32_t number) const { out.writeInt(number); }
  void operator()(double number) const { out.writeDouble(number); }
  void operator()(const std::wstring& text) const { out.writeUTF(text); }
  void operator()(const Sha1Digest& digest) const { out.write(digest); }
  void operator()(const PropertyMap& map) const { writePropertyMap(out, map); }
  void operator()(const ColumnLayout& layout) const { layout.write(out); }
  void operator()(const IdList& ids) const {
    out.writeInt(static_cast<std::int32_t>(ids.size()));
    for (const std::int32_t id : ids) out.writeInt(id);
  }
  // Only the class that holds a reference knows how to store it.
  void operator()(const void*) const { throw Error("Unsupported custom field"); }
};

}  // namespace

void CustomFieldHolder::store(FieldId id, FieldValue value) {
  // Cutting comes first, so that the test for absence sees the text as it will be kept.
  if (auto* text = std::get_if<std::wstring>(&value)) *text = storableText(std::move(*text));
  if (meansAbsent(value)) return erase(id);

  // An id has at most one entry, which lets find stop at the first match.
  const auto present = std::ranges::find(fields_, id, &Field::id);
  if (present != fields_.end()) {
    present->value = std::move(value);
    return;
  }
  // Records are many and their fields are few, so there is no room to spare.
  fields_.reserve(fields_.size() + 1);
  fields_.push_back({id, std::move(value)});
}

void CustomFieldHolder::erase(FieldId id) {
  std::erase_if(fields_, [id](const Field& field) { return field.id == id; });
}

bool CustomFieldHolder::hasProperties(FieldKey<PropertyMap> field) const {
  const PropertyMap* map = getField(field);
  return map && !map->empty();
}

std::wstring CustomFieldHolder::getProperty(FieldKey<PropertyMap> field,
                                            std::wstring_view key) const {
  const PropertyMap* map = getField(field);
  if (!map) return {};
  const auto found = map->find(key);
  return found == map->end() ? std::wstring() : found->second;
}

void CustomFieldHolder::setProperty(FieldKey<PropertyMap> field, std::wstring_view key,
                                    std::wstring_view value) {
  const PropertyMap* present = getField(field);
  if (!present && value.empty()) return;

  // Works on a copy, because getField gives only a const pointer into the list, whose value
  // setField replaces.
  PropertyMap map = present ? *present : PropertyMap();
  // Cut in the same way for every change, so that erasing or replacing finds the entry an earlier
  // call made with the same long key.
  const std::wstring storedKey(fitToStreamText(key));
  if (value.empty()) {
    map.erase(storedKey);
  } else {
    map[storedKey] = fitToStreamText(value);
  }
  // Removing the last key leaves an empty map in the field; shouldWriteValue keeps that out of the
  // file.
  setField(field, std::move(map));
}

void CustomFieldHolder::readFields(DataInput& in, const SongReadContext* context) {
  const int count = in.readByte();
  if (count > 0) in.claimMemory(count * sizeof(Field) + kHeapBlockOverhead);
  for (int left = count; left > 0; --left) {
    const FieldId id = in.readByte();
    // Through store, a zero in the file leaves no field, and a repeated id keeps its last value.
    store(id, readValue(in, id, context));
  }
}

void CustomFieldHolder::writeFields(DataOutput& out, const SongWriteContext* context) const {
  const auto isStored = [this](const Field& field) {
    return shouldWriteValue(field.id, field.value);
  };
  // The count must use the same test as the loop below, or a reader would take the bytes that
  // follow for a field, or leave fields unread.
  out.writeByte(static_cast<int>(std::ranges::count_if(fields_, isStored)));
  for (const Field& field : fields_) {
    if (!isStored(field)) continue;
    out.writeByte(field.id);
    writeValue(out, field.value, context);
  }
}

FieldValue CustomFieldHolder::readValue(DataInput& in, FieldId id, const SongReadContext*) {
  if (id < kFirstTextField) return in.readInt();
  if (id < kFirstObjectField) return in.readUTF();
  // Without a stored length an unknown value cannot be skipped, so reading has to stop here.
  throw Error("Unsupported custom field");
}

bool CustomFieldHolder::shouldWriteValue(FieldId id, const FieldValue& value) const {
  if (const auto* map = std::get_if<PropertyMap>(&value)) return !map->empty();
  // No reader takes these among the objects.
  if (std::holds_alternative<std::int32_t>(value) || std::holds_alternative<std::wstring>(value)) {
    return id < kFirstObjectField;
  }
  // A library reference is left out silently. An artist reference passes, and makes writeValue
  // throw unless the record class overrides it.
  return !std::holds_alternative<const Library*>(value);
}

void CustomFieldHolder::writeValue(DataOutput& out, const FieldValue& value,
                                   const SongWriteContext*) const {
  std::visit(ValueWriter{out}, value);
}

}  // namespace velmora
