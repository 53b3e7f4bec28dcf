#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "core/hash_index.h"

namespace velmora {

// One copy of every distinct text, which stays put as long as the pool lives.
class TextPool {
 public:
  struct Entry {
    std::wstring text;
    // From 1, in the order of arrival.
    std::int32_t number;
  };

  TextPool() = default;
  TextPool(const TextPool&) = delete;
  TextPool& operator=(const TextPool&) = delete;

  const Entry& intern(std::wstring_view text) {
    return intern(text, [&] { return std::wstring(text); });
  }
  // Keeps the text itself, rather than a copy, when it is new.
  const Entry& intern(std::wstring&& text) {
    return intern(text, [&] { return std::move(text); });
  }

  std::size_t size() const { return entries_.size(); }
  void reserve(std::size_t count) { index_.reserve(count); }

 private:
  template <class MakeText>
  const Entry& intern(std::wstring_view text, MakeText makeText) {
    const auto hash = static_cast<std::uint32_t>(std::hash<std::wstring_view>()(text));
    const Entry* known = index_.find(hash, [&](const Entry& entry) { return entry.text == text; });
    if (known) return *known;
    entries_.push_back({makeText(), static_cast<std::int32_t>(size() + 1)});
    index_.insert(hash, entries_.back());
    return entries_.back();
  }

  std::deque<Entry> entries_;
  HashIndex<const Entry> index_;
};

}  // namespace velmora
