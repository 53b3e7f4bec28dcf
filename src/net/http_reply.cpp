#include "net/http_reply.h"

#include <charconv>

namespace velmora {
namespace {

constexpr std::string_view kBlankLine = "\r\n\r\n";
constexpr auto kNowhere = std::string_view::npos;

std::optional<std::string_view> textAfter(std::string_view text, std::string_view mark) {
  const auto position = text.find(mark);
  if (position == kNowhere) return std::nullopt;
  return text.substr(position + mark.size());
}

template <typename Number>
std::optional<Number> numberAfter(std::string_view text, std::string_view mark) {
  const auto digits = textAfter(text, mark);
  if (!digits || digits->starts_with('-')) return std::nullopt;
  Number value{};
  const auto result = std::from_chars(digits->data(), digits->data() + digits->size(), value);
  if (result.ec != std::errc{}) return std::nullopt;
  return value;
}

}  // namespace

std::string_view httpHeaderBlock(std::string_view reply) {
  return reply.substr(0, reply.find(kBlankLine));
}

HttpReply parseHttpBuffer(std::string_view reply) {
  HttpReply parsed;
  parsed.hasStatusLine = reply.starts_with("HTTP/1.");
  if (parsed.hasStatusLine) parsed.status = numberAfter<int>(reply, " ").value_or(parsed.status);

  const auto body = textAfter(reply, kBlankLine);
  parsed.body = body.value_or(reply);
  if (!body) return parsed;

  const auto headers = httpHeaderBlock(reply);
  if (headers.find("Transfer-Encoding: chunked") != kNowhere) {
    parsed.body = textAfter(*body, "\n").value_or(*body);
  } else {
    parsed.contentLength = numberAfter<std::size_t>(headers, "\nContent-Length: ");
  }
  return parsed;
}

HttpReply parseHttpReply(std::string_view reply) {
  HttpReply parsed = parseHttpBuffer(reply);
  const auto start = parsed.body.find_first_not_of(" \t\n\v\f\r");
  if (start != kNowhere) parsed.body.remove_prefix(start);
  return parsed;
}

int parseHttpStatus(std::string_view reply) {
  const auto rest = textAfter(reply, " ");
  if (!rest || rest->find(' ') == kNowhere) return 0;
  return numberAfter<int>(reply, " ").value_or(0);
}

}  // namespace velmora
