#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// Collects pieces of narrow text, to be added to another text in one go.
class StringBuilder {
 public:
  void append(std::string_view piece) { pieces_ += piece; }
  std::size_t length() const { return pieces_.size(); }
  void appendTo(std::string& text) const { text += pieces_; }

 private:
  std::string pieces_;
};

}  // namespace velmora
