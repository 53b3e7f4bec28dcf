#pragma once

#include <string>
#include <utility>

namespace velmora {

// One section of an INI file. A file that cannot be read is empty; a failed write is lost.
class IniSection {
 public:
  IniSection(std::string path, const char* name) : path_(std::move(path)), name_(name) {}

  // Empty when the key is missing.
  std::string text(const char* key) const;
  // `fallback` unless the key's text starts with a number.
  int number(const char* key, int fallback) const;
  void write(const char* key, const std::string& text) const;

 private:
  std::string path_;
  const char* name_;
};

}  // namespace velmora
