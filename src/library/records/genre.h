#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class DataInput;
class DataOutput;

class Genre {
 public:
  explicit Genre(std::int32_t index, std::wstring name = {});

  const std::wstring& name() const { return name_; }
  // The position in the library's genre list. It changes when an earlier genre is removed.
  std::int32_t index() const { return index_; }
  // Some song has this genre.
  bool isUsed() const { return songCount_ > 0; }

  void read(DataInput& in, int cacheVersion);
  void write(DataOutput& out) const;

  // The listener has not been told of it yet. Never stored.
  bool unannounced = false;
  // When the lookup server answered, and its two numbers. Zero until then.
  std::int32_t lookupTime = 0;
  std::int32_t serverValue1 = 0;
  std::int32_t serverValue2 = 0;

 private:
  friend class Library;
  friend class Song;

  std::wstring name_;
  std::int32_t index_;
  std::int32_t songCount_ = 0;
};

}  // namespace velmora
