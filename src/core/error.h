#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace velmora {

// A failure inside the engine, named by a plain text such as "unsupported version".
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure of the acoustic analysis. It is not an Error: catchers tell the two apart.
class KestravError : public std::runtime_error {
 public:
  static constexpr std::int32_t kNoCode = -1;

  explicit KestravError(const std::string& message, std::int32_t code = kNoCode)
      : std::runtime_error(message), code_(code) {}

  std::int32_t code() const { return code_; }

 private:
  std::int32_t code_;
};

}  // namespace velmora
