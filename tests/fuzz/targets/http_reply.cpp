// What a web server or a proxy answers.

#include "net/http_reply.h"

#include "core/text/base64.h"
#include "fuzz/fuzz_target.h"
#include "processing/transport/tunnel.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

void runHttpReply(std::string_view input) {
  // The parsers may cut the input but not alter it, so each part must be found unchanged at its
  // own end of the reply.
  require(input.ends_with(parseHttpBuffer(input).body), "the body is not the end of the reply");
  require(input.ends_with(parseHttpReply(input).body), "the text is not the end of the reply");
  require(input.starts_with(httpHeaderBlock(input)), "the headers do not start the reply");
  parseHttpStatus(input);
  if (const auto payload = decodeTunnelReply(input)) {
    // Base64 spends four characters on three bytes, so even a reply without headers must shrink.
    // An empty reply may not give a payload at all.
    require(payload->size() < input.size(), "a payload is longer than its reply");
  }
}

Seeds httpReplySeeds() {
  // Seven bytes make twelve characters of Base64, which is the Content-Length below and the chunk
  // size c.
  const std::string payload = base64Encode(fromHex("00000003 010203"));
  return {"HTTP/1.0 200 OK\r\nContent-Length: 12\r\n\r\n" + payload,
          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nc\r\n" + payload + "\r\n0\r\n\r\n",
          "HTTP/1.1 407 Proxy Authentication Required\r\n\r\n <html>", payload};
}

}  // namespace

const FuzzTarget kHttpReplyTarget = {"http_reply", runHttpReply, httpReplySeeds, 1024};

}  // namespace velmora
