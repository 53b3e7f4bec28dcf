#pragma once

#include <string>
#include <string_view>

#include "mix/recipes/text/tag_scanner.h"

namespace velmora {

// The attributes of a tag, in the forms that recipe files use.
class Attributes {
 public:
  explicit Attributes(std::string_view text) : text_(text) {}

  // Empty when absent.
  std::string text(std::string_view name) const { return getAttribute(text_, name); }
  std::wstring wideText(std::string_view name) const;
  // Exactly "on" or "true".
  bool isOn(std::string_view name) const;
  // The number that the value starts with, or 0; `absent` for an empty value.
  double decimal(std::string_view name, double absent = 0) const;
  int integer(std::string_view name, int absent) const;

 private:
  std::string_view text_;
};

// Visits the tags of a text in turn, passing over comments. The tags inside an element are visited
// too, unless its body is taken.
class TagWalker {
 public:
  explicit TagWalker(std::string_view text) : text_(text) {}

  // False at the end.
  bool next();
  std::string_view name() const { return tag_.name; }
  Attributes attributes() const { return Attributes(tag_.attributes); }
  std::string_view takeBody();

 private:
  std::string_view text_;
  Tag tag_;
  std::size_t tagStart_ = 0;
  std::size_t resumeAt_ = 0;
};

}  // namespace velmora
