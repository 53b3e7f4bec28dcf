#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/text/encoding.h"
#include "library/tags/wma/win32/media_runtime.h"

namespace velmora {

// A value as the runtime delivers it. It may point into itself, so it moves but is never copied.
class AttributeValue {
 public:
  explicit AttributeValue(std::size_t size) : bytes(size) {}
  AttributeValue(AttributeValue&&) = default;
  AttributeValue& operator=(AttributeValue&&) = default;

  // None when it is of another type, or too short.
  template <typename Value>
  std::optional<Value> as(WMT_ATTR_DATATYPE wanted) const {
    if (type != wanted || bytes.size() < sizeof(Value)) return std::nullopt;
    Value value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
  }

  // From `pointer` to the end of the value; empty for a pointer that leads elsewhere.
  std::span<const BYTE> from(const void* pointer) const {
    const std::size_t offset =
        reinterpret_cast<std::uintptr_t>(pointer) - reinterpret_cast<std::uintptr_t>(bytes.data());
    return offset < bytes.size() ? std::span(bytes).subspan(offset) : std::span<const BYTE>();
  }

  std::wstring textAt(const void* pointer) const {
    const std::span<const BYTE> rest = from(pointer);
    std::wstring text(rest.size() / sizeof(wchar_t), L'\0');
    if (!text.empty()) std::memcpy(text.data(), rest.data(), text.size() * sizeof(wchar_t));
    return std::wstring(untilZero<wchar_t>(text));
  }

  WMT_ATTR_DATATYPE type = WMT_TYPE_BINARY;
  std::vector<BYTE> bytes;
};

}  // namespace velmora
