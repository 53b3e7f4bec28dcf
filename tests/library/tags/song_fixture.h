#pragma once

#include <gmock/gmock.h>

#include <string>

#include "library/tags/id3/id3_reader.h"
#include "support/song_files.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {

using namespace std::string_literals;

// A title and an artist in encoding 0, byte for byte as mutagen writes them in a tag of version
// 2.3: Latin-1, each text ended by a zero.
inline std::string latin1TitleAndArtistFrames() {
  return id3TextFrame("TIT2", "\xC6r\xF8 Caf\xE9\0"s) + id3TextFrame("TPE1", "Sigur R\xF3s\0"s);
}

// A test with a folder for its song files.
class SongFixture : public testing::Test {
 protected:
  std::wstring put(std::string_view bytes, std::wstring_view name = L"song.mp3") {
    writeFile(folder_.path(name), bytes);
    return folder_.path(name);
  }
  ID3Reader tagsOf(std::string_view bytes, std::wstring_view name = L"song.mp3") {
    return {put(bytes, name), false};
  }

  TempDir folder_;
};

}  // namespace velmora
