#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "library/fields/column_layout.h"
#include "library/fields/property_map.h"
#include "library/tags/hash/file_digests.h"

namespace velmora {

class Artist;
class Library;
struct SongReadContext;
struct SongWriteContext;

using FieldId = std::uint8_t;
using IdList = std::vector<std::int32_t>;
using FieldValue = std::variant<std::int32_t, double, std::wstring, Sha1Digest, IdList, PropertyMap,
                                ColumnLayout, Artist*, const Library*>;

// Names one custom field of a record class, and the type of its value.
template <class T>
struct FieldKey {
  FieldId id;
};

// The numbered extra fields of a record: what only some records have, kept without widening all of
// them. A field never holds the integer zero, null or the empty text; setting one of those removes
// it.
//
// Unless a record class says otherwise, ids 0 to 99 are integers and 100 to 199 are texts.
class CustomFieldHolder {
 public:
  CustomFieldHolder() = default;
  CustomFieldHolder(const CustomFieldHolder&) = delete;
  CustomFieldHolder& operator=(const CustomFieldHolder&) = delete;
  virtual ~CustomFieldHolder() = default;

  // A number or a reference by value, a text as a view, anything else by pointer. An absent field
  // gives zero, the empty text or null. Views and pointers last until the holder's fields change.
  template <class T>
  auto getField(FieldKey<T> key) const {
    const T* value = std::get_if<T>(find(key.id));
    if constexpr (std::is_scalar_v<T>) {
      return value ? *value : T{};
    } else if constexpr (std::is_same_v<T, std::wstring>) {
      return value ? std::wstring_view(*value) : std::wstring_view();
    } else {
      return value;
    }
  }

  template <class T>
  bool hasField(FieldKey<T> key) const {
    return find(key.id) != nullptr;
  }

  // A field that is present keeps its place in the stored order. A text is cut to what can be
  // stored.
  template <class T>
  void setField(FieldKey<T> key, std::type_identity_t<T> value) {
    store(key.id, FieldValue(std::in_place_type<T>, std::move(value)));
  }

  template <class T>
  void removeField(FieldKey<T> key) {
    erase(key.id);
  }

  template <class T>
  void setOrRemoveField(FieldKey<T> key, std::optional<T> value) {
    value ? setField(key, std::move(*value)) : removeField(key);
  }

  bool hasProperties(FieldKey<PropertyMap> field) const;
  // Empty when the field or the key is absent.
  std::wstring getProperty(FieldKey<PropertyMap> field, std::wstring_view key) const;
  // An empty value removes the key.
  void setProperty(FieldKey<PropertyMap> field, std::wstring_view key, std::wstring_view value);

  // Only a song's fields need a context. Reading throws on an id that the class does not know.
  void readFields(DataInput& in, const SongReadContext* context = nullptr);
  void writeFields(DataOutput& out, const SongWriteContext* context = nullptr) const;

 protected:
  // A record class overrides these for its own ids and hands the others on. A value of zero drops
  // the field.
  virtual FieldValue readValue(DataInput& in, FieldId id, const SongReadContext* context);
  virtual bool shouldWriteValue(FieldId id, const FieldValue& value) const;
  virtual void writeValue(DataOutput& out, const FieldValue& value,
                          const SongWriteContext* context) const;
  [[gnu::always_inline]] void prefetchFields() const { __builtin_prefetch(fields_.data()); }

 private:
  struct Field {
    FieldId id;
    FieldValue value;
  };

  const FieldValue* find(FieldId id) const {
    for (const Field& field : fields_) {
      if (field.id == id) return &field.value;
    }
    return nullptr;
  }
  void store(FieldId id, FieldValue value);
  void erase(FieldId id);

  std::vector<Field> fields_;
};

}  // namespace velmora
