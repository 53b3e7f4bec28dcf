#pragma once

#include <string>
#include <string_view>

namespace velmora {

class Song;

// A row of a song list.
class ListItem {
 public:
  virtual ~ListItem() = default;

  // The web address that goes with the row under `key`, or the empty text.
  virtual std::string getLinkText(std::string_view /*key*/) const { return {}; }
  virtual Song* getSong() = 0;
};

}  // namespace velmora
