/*
 * Tests the way of one request to the server and back: the direct connection, the fall-back to an
 * HTTP tunnel, and the tunnel's text format. Transport shares its TransportSettings with the test,
 * so changes made by either side, such as a proxy stored by the fall-back, are seen by the other.
 * The counts kept by the local servers show what was really sent. The last tests call the gate and
 * the tunnel functions without a Transport.
 */
#include "processing/transport/transport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/clock.h"
#include "processing/lookups/connection_test.h"
#include "processing/protocol/replies.h"
#include "processing/protocol/requests.h"
#include "processing/transport/tunnel.h"
#include "support/captured_log.h"
#include "support/lookup_server.h"
#include "support/loopback.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

// True only if a reply came and reads as an OK response, so a refused, broken or stopped request
// and a wrong reply all give false.
bool answers(Transport& transport, std::stop_token stop = {}) {
  const auto reply = transport.talkToServerTransport(makeTagFeedbackRequest({}), std::move(stop));
  return reply && readOkResponse(*reply);
}

class TransportTest : public testing::Test {
 protected:
  TransportPolicy withFallback() const { return {.fallback = {kLoopback, server_.httpPort()}}; }

  const LookupServer server_;
  // Built from server_, which therefore has to be declared first.
  TransportSettings settings_{server_.directSettings()};
};

TEST_F(TransportTest, KeepsOneConnectionUntilItIsClosed) {
  Transport transport(settings_);
  EXPECT_TRUE(answers(transport));
  EXPECT_TRUE(answers(transport));
  EXPECT_EQ(server_.counts().connections, 1);
  transport.closeConnection();
  EXPECT_TRUE(answers(transport));
  EXPECT_EQ(server_.counts().connections, 2);
}

TEST_F(TransportTest, SendsNothingWhileTheServerIsSwitchedOff) {
  Transport transport(settings_, withFallback());
  settings_.setUseServer(false);
  EXPECT_FALSE(transport.getConnection(false));
  EXPECT_TRUE(transport.getConnection(true));
  EXPECT_FALSE(answers(transport));
  settings_.setProxySettings(server_.tunnelSettings().proxy);
  EXPECT_FALSE(answers(transport));
  // Requests are counted and not connections, because getConnection(true) above may connect even
  // with the server switched off.
  EXPECT_EQ(server_.counts().directRequests + server_.counts().tunnelRequests, 0);
}

TEST_F(TransportTest, WaitsBeforeConnectingAgain) {
  Transport patient(settings_);
  Transport eager(settings_, {.retryDelay = 0ms});
  // Without this the failed connect would lead on to the fall-back, and the retry delay would not
  // be what is measured.
  patient.disableServerFallback();
  eager.disableServerFallback();
  settings_.setServerAddress("127.0.0.1:" + std::to_string(closedPort()));
  EXPECT_FALSE(answers(patient));
  EXPECT_FALSE(answers(eager));

  settings_.setServerAddress("127.0.0.1:" + std::to_string(server_.port()));
  // The eager one goes first to show that the address now works, so the refusal of the patient one
  // can only come from its delay.
  EXPECT_TRUE(answers(eager));
  EXPECT_FALSE(answers(patient));
  patient.resetConnectRetry();
  EXPECT_TRUE(answers(patient));
}

TEST_F(TransportTest, FallsBackToTheTunnelAndStaysThere) {
  settings_.setServerAddress("127.0.0.1:" + std::to_string(closedPort()));
  Transport transport(settings_, withFallback());
  int notices = 0;
  transport.setFallbackHandler([&] { ++notices; });
  EXPECT_TRUE(testConnection({}, transport));
  EXPECT_TRUE(answers(transport));
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(settings_.snapshot().proxy, server_.tunnelSettings().proxy);
  // One request for testConnection() and one for answers(): the second went straight to the
  // tunnel.
  EXPECT_EQ(server_.counts().tunnelRequests, 2);
}

TEST_F(TransportTest, AFailedFallBackChangesNothingAndIsNotRepeated) {
  // The proxy is switched off but has credentials, which must neither be lost nor be sent to the
  // fall-back host.
  const ProxySettings stored{false, L"proxy.invalid", 3128, true, L"user", L"secret"};
  settings_.setProxySettings(stored);
  settings_.setServerAddress("127.0.0.1:" + std::to_string(closedPort()));
  const CannedWebServer web("HTTP/1.0 404 Not Found\r\n\r\n");
  Transport transport(settings_, {.fallback = {kLoopback, web.port()}});
  EXPECT_FALSE(testConnection({}, transport));
  EXPECT_FALSE(answers(transport));
  EXPECT_EQ(settings_.snapshot().proxy, stored);
  // Exactly one request, though two calls failed, and no Basic credentials in it.
  EXPECT_THAT(web.requests(), testing::ElementsAre(testing::Not(testing::HasSubstr("Basic"))));
}

TEST_F(TransportTest, AStrayReplyIsNotTakenForTheNextOne) {
  Transport transport(settings_);
  // The server replies twice to one request, which leaves a second reply on the connection when
  // the next request starts.
  server_.setFault("twice");
  EXPECT_TRUE(transport.talkToServerTransport(makeCdRequest("")));
  server_.setFault("none");
  EXPECT_TRUE(answers(transport));
}

TEST_F(TransportTest, AStalledRequestHoldsUpNobodyWhoMustNotWait) {
  server_.setFault("stall");
  TransportPolicy policy = withFallback();
  // With both waits at an hour, only a stop token can end the threads below in reasonable time.
  policy.timeout = policy.gateWait = 1h;
  Transport transport(settings_, policy);
  const auto ask = [&](std::stop_token stop) { EXPECT_FALSE(answers(transport, std::move(stop))); };
  {
    // A jthread passes its own stop token to ask, and its destructor requests the stop and joins.
    // Each closing brace therefore stops one thread, first the one at the gate and then the
    // stalled one.
    const std::jthread stalled(ask);
    ASSERT_TRUE(eventually([&] { return server_.counts().directRequests == 1; }));
    {
      const std::jthread atTheGate(ask);
      // Both calls are made while the other thread's request hangs, and have to return without
      // waiting for it.
      transport.closeConnection();
      settings_.disableProxy();
      sleepFor(50ms);
    }
    EXPECT_EQ(server_.counts().connections, 1);
  }
  // The stop has cost neither the gate, the next connect nor the fall-back.
  server_.setFault("hang-up");
  EXPECT_FALSE(answers(transport));
  // The stalled request and this one make two; the thread at the gate never sent anything. The
  // single tunnel request shows that the fall-back was still to be had.
  EXPECT_EQ(server_.counts().directRequests, 2);
  EXPECT_EQ(server_.counts().tunnelRequests, 1);
}

TEST(BusyGate, GivesUpOnAGateThatStaysTaken) {
  BusyGate gate;
  // The gate stays taken for as long as this pass is held; reset() gives it back.
  auto pass = gate.tryEnter();
  EXPECT_FALSE(gate.enter(20ms, {}));
  pass.reset();
  EXPECT_TRUE(gate.tryEnter());
}

TEST(Transport, AnUnknownNameIsNotThisMachine) {
  // Listens on the very port that both addresses name, so a failed name lookup that ended up at
  // the loopback address would show here as input.
  Socket bystander = listenOnLoopback();
  TransportSettings settings({.host = "lookup.invalid", .port = bystander.localPort()});
  Transport transport(settings, {.fallback = {"lookup.invalid", bystander.localPort()}});
  const CapturedLog log;
  EXPECT_FALSE(answers(transport));
  EXPECT_FALSE(bystander.hasInput());
  EXPECT_EQ(log.text(), "gethostbyname failed: lookup.invalid\n");
}

TEST(Tunnel, RequestCarriesUnescapedBase64) {
  // These bytes give the base64 characters + and / as well as padding, and all of them have to
  // appear in the address unescaped.
  const Bytes request = fromHex("fbefff fe");
  ServerSettings settings{.host = "server", .proxy = {true, L"server", 80}};
  EXPECT_EQ(makeTunnelRequest(request, settings),
            "GET /proxy/index.jsp?REQUEST=++///g== HTTP/1.0\r\nHost: server\r\n\r\n");

  // On port 8080 the request line names the whole address instead of the path alone. YTpi is the
  // base64 form of "a:b", the user and password.
  settings.proxy = {true, L"server", 8080, true, L"a", L"b"};
  settings.trafficLog = true;
  EXPECT_EQ(makeTunnelRequest(request, settings),
            "GET http://server/proxy/index.jsp?LOG=1&REQUEST=++///g== HTTP/1.0\r\n"
            "Host: server\r\nProxy-Authorization: Basic YTpi\r\n\r\n");
}

TEST(Tunnel, AServerNameCannotAddHeaders) {
  // The body is a four-byte length, high byte first, and then the payload: 00 00 00 02, "hi".
  const CannedWebServer proxy("HTTP/1.0 200 OK\r\n\r\nAAAAAmhp");
  ServerSettings settings{.host = "server", .proxy = {true, L"127.0.0.1", proxy.port()}};
  EXPECT_TRUE(exchangeThroughTunnel(bytesOf("hi"), settings, kHttpPort, {}));
  // The line break would start a header of its own, so the call has to fail before sending; the
  // proxy still counts one request.
  settings.host = "server\r\nCookie: x";
  EXPECT_FALSE(exchangeThroughTunnel(bytesOf("hi"), settings, kHttpPort, {}));
  EXPECT_EQ(proxy.requests().size(), 1u);
}

// Blank lines before the body, a missing header and chunks are accepted, and bytes beyond the
// stated length are dropped: AAAAAWhp says one byte and gives "h". A status of 407 spoils even a
// whole payload, and a length of zero or FFFFFFFF is refused.
TEST(Tunnel, ReplyMustBeWholeAndNoError) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  const std::pair<std::string, std::optional<Bytes>> cases[] = {
      {ok + "\r\n\r\nAAAAAmhp\r\n", bytesOf("hi")},
      {"AAAAAmhp", bytesOf("hi")},
      {ok + "Transfer-Encoding: chunked\r\n\r\n8\r\nAAAAAmhp\r\n0\r\n\r\n", bytesOf("hi")},
      {ok + "\r\nAAAAAWhp", bytesOf("h")},
      {"HTTP/1.1 407 Who?\r\n\r\nAAAAAmhp", std::nullopt},
      {ok + "\r\nAAAAA2hp\r\n\r\n\r\n", std::nullopt},  // says three bytes, holds two
      {ok + "\r\n/////2hp", std::nullopt},
      {ok + "\r\nAAAAAA==", std::nullopt},
      {ok + "\r\n<html>Please log in</html>", std::nullopt},
  };
  for (const auto& [reply, payload] : cases) EXPECT_EQ(decodeTunnelReply(reply), payload) << reply;
}

}  // namespace
}  // namespace velmora
