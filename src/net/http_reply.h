#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora {

inline constexpr int kHttpOk = 200;

// A view into the text of an HTTP reply.
struct HttpReply {
  int status = 500;  // also for a reply without a status line
  bool hasStatusLine = false;
  std::optional<std::size_t> contentLength;
  std::string_view body;
};

// A reply without a blank line is all body. Of chunk framing, only the first size line is dropped.
HttpReply parseHttpBuffer(std::string_view reply);

// As parseHttpBuffer, without the body's leading white space unless that is all it has.
HttpReply parseHttpReply(std::string_view reply);

// The number between the first two blanks, or 0.
int parseHttpStatus(std::string_view reply);

// Everything before the first blank line.
std::string_view httpHeaderBlock(std::string_view reply);

}  // namespace velmora
