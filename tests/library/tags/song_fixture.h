#pragma once

#include <gmock/gmock.h>

#include <string>

#include "library/tags/id3/id3_reader.h"
#include "support/song_files.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {

using namespace std::string_literals;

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
