#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace velmora {

// One copy of every distinct folder and file name. The copies stay put as long as the pool lives.
class NamePool {
 public:
  const std::wstring& intern(std::wstring_view text) {
    const auto found = texts_.find(text);
    return found != texts_.end() ? *found : *texts_.emplace(text).first;
  }

  void reserve(std::size_t count) { texts_.reserve(count); }

 private:
  struct Hash : std::hash<std::wstring_view> {
    using is_transparent = void;
  };

  std::unordered_set<std::wstring, Hash, std::equal_to<>> texts_;
};

}  // namespace velmora
