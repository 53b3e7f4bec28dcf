#pragma once

#include <array>
#include <string>

#include "core/streams/data_input.h"
#include "core/streams/data_output.h"
#include "library/records/album.h"

namespace velmora {

// An album whose record is preceded by two texts. A library's own cache holds none.
class AnnotatedAlbum final : public Album {
 public:
  using Album::Album;

  std::optional<std::int32_t> read(DataInput& in, int cacheVersion) override {
    for (std::wstring& note : notes) note = in.readUTF();
    return Album::read(in, cacheVersion);
  }

  void write(DataOutput& out) const override {
    for (const std::wstring& note : notes) out.writeUTF(note);
    Album::write(out);
  }

  std::array<std::wstring, 2> notes;
};

}  // namespace velmora
