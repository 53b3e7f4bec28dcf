#pragma once

#include <string>
#include <string_view>

#include "library/records/song.h"

namespace velmora {

// What a web page about a song is told besides the song itself.
struct SongQueryOptions {
  int rwh = 0;
  int rt = 0;
  int store = 0;
  std::string language = "en";
};

// The query, from its "?" on, of a web page about the song.
std::string makeSongQuery(const Song& song, const SongQueryOptions& options = {});

// A song that is not on this machine, but for sale in a music store.
class StoreSong final : public Song {
 public:
  explicit StoreSong(std::string albumPage) : albumPage_(std::move(albumPage)) {}

  std::string getLinkText(std::string_view) const override { return albumPage_ + "/from/korvanta"; }

 private:
  std::string albumPage_;
};

}  // namespace velmora
