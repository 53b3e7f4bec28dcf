#include "net/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/text/encoding.h"
#include "net/http_reply.h"
#include "net/read_source.h"
#include "support/loopback.h"
#include "support/temp_dir.h"
#include "support/test_bytes.h"
#include "support/test_files.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr char kPage[] = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n hello";

ServerSettings behindProxy(int port) {
  return {.proxy = {true, L"127.0.0.1", port, true, L"Aladdin", L"open sesame"}};
}

TEST(HttpReply, FindsStatusAndBody) {
  const struct {
    const char* reply;
    int status;
    const char* body;
  } cases[] = {
      {"HTTP/1.0 200 OK\r\nA: b\r\n\r\n\r\n text\r\n", 200, "text\r\n"},
      {"HTTP/1.1 404 Not Found\r\n\r\n", 404, ""},
      {"HTTP/1.1 -200\r\n\r\n \t", 500, " \t"},
      {"HTTP/1.1 99999999999 x\r\n\r\nb", 500, "b"},
      {"no blank line 200", 500, "no blank line 200"},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhi\r\n0", 200, "hi\r\n0"},
      {"HTTP/1.1 200 OK\r\n\r\nOn\nTransfer-Encoding: chunked", 200,
       "On\nTransfer-Encoding: chunked"},
      {"", 500, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseHttpReply(c.reply).status, c.status) << c.reply;
    EXPECT_EQ(parseHttpReply(c.reply).body, c.body) << c.reply;
  }
  EXPECT_EQ(parseHttpStatus("ICY 200 OK"), 200);
  EXPECT_EQ(parseHttpStatus("HTTP/1.0 200"), 0);
}

TEST(HttpGet, AsksForThePathAndKeepsTheBodyAsItIs) {
  const CannedWebServer server(kPage);
  EXPECT_EQ(httpGet(server.url(L"/a/b?c=d:e"), {}), bytesOf(" hello"));
  EXPECT_TRUE(httpGet(server.url(L""), {}));
  EXPECT_THAT(server.requests(), ElementsAre("GET /a/b?c=d:e HTTP/1.0\r\nHost: 127.0.0.1\r\n"
                                             "User-Agent: Velmora Mixer\r\n\r\n",
                                             StartsWith("GET / HTTP/1.0")));
}

TEST(HttpGet, FailsForAnythingButAWholePage) {
  const std::string replies[] = {
      "HTTP/1.0 404 Not Found\r\n\r\nsorry",
      "HTTP/1.0 200 OK\r\n\r\n",
      "HTTP/1.0 200 OK\r\nContent-Length: 9\r\n\r\nshort",
      "HTTP/1.0 200 OK\r\n\r\n" + std::string(kMaxReplyBytes, 'x'),
      "noise",
  };
  for (const auto& reply : replies) {
    const CannedWebServer server(reply);
    EXPECT_FALSE(httpGet(server.url(L"/"), {})) << reply.substr(0, 50);
  }
}

TEST(HttpGet, AnAddressCannotAddHeaders) {
  const CannedWebServer proxy(kPage);
  const ServerSettings settings = behindProxy(proxy.port());
  EXPECT_FALSE(httpGet(L"http://music.invalid\r\nCookie/", settings));
  EXPECT_FALSE(httpGet(L"https://music.invalid/", settings));
  EXPECT_TRUE(httpGet(L"http://music.invalid/a b\r\nCookie: x", settings));
  EXPECT_THAT(proxy.requests(),
              ElementsAre(StartsWith("GET http://music.invalid/a%20b%0d%0aCookie:%20x HTTP/1.0")));
}

TEST(HttpGet, AProxyGetsTheAbsoluteAddressAndTheCredentials) {
  const CannedWebServer proxy(kPage);
  EXPECT_TRUE(httpGet(L"http://music.invalid:8080/feed", behindProxy(proxy.port())));
  // The credentials are the example of RFC 7617.
  EXPECT_THAT(proxy.requests(),
              ElementsAre("GET http://music.invalid:8080/feed HTTP/1.0\r\nHost: music.invalid\r\n"
                          "User-Agent: Velmora Mixer\r\n"
                          "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n\r\n"));
}

TEST(HttpGet, TheLookupServersTunnelIsNoProxyForPages) {
  const CannedWebServer server(kPage);
  ServerSettings settings = behindProxy(kHttpPort);
  settings.proxy.host = multiByteToWide(defaultServerHost());
  EXPECT_TRUE(httpGet(server.url(L"/"), settings));
  EXPECT_THAT(server.requests(), ElementsAre(Not(HasSubstr("Authorization"))));
}

TEST(TrafficDump, MasksTheCredentials) {
  const CannedWebServer proxy(kPage);
  ServerSettings settings = behindProxy(proxy.port());
  settings.trafficLog = true;
  const TempDir folder;
  const auto formerFolder = std::filesystem::current_path();
  std::filesystem::current_path(folder.nativePath());
  httpGet(L"http://music.invalid/", settings);
  std::filesystem::current_path(formerFolder);

  const std::string dump = readTextFile(folder.path(L"connection.txt"));
  EXPECT_THAT(dump, HasSubstr("Proxy-Authorization: Basic ********\r\n"));
  EXPECT_THAT(dump, HasSubstr(" hello"));
  EXPECT_THAT(dump, Not(HasSubstr("QWxh")));
}

TEST(ReadSource, TakesFilesAndLowerCaseAddresses) {
  const TempDir folder;
  writeFile(folder.path(L"empty"), "");
  writeFile(folder.path(L"text"), std::string_view("a\0\r\n", 4));
  EXPECT_EQ(readTextSource(folder.path(L"empty")), "");
  EXPECT_EQ(readTextSource(folder.path(L"text")), std::string("a\0\r\n", 4));
  EXPECT_FALSE(readFileOrUrl(folder.path(L"missing")));

  const CannedWebServer server(kPage);
  EXPECT_EQ(readTextSource(server.url(L"/")), " hello");
  EXPECT_FALSE(readTextSource(L"HTTP" + server.url(L"/").substr(4)));
}

}  // namespace
}  // namespace velmora
