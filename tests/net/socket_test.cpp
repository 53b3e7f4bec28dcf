#include "net/socket.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/clock.h"
#include "support/loopback.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

struct ConnectedPair {
  ConnectedPair() {
    Socket listener = listenOnLoopback();
    EXPECT_TRUE(client.create());
    EXPECT_TRUE(client.connect(*resolveAddress(kLoopback, listener.localPort()), {}));
    server = listener.accept({});
  }

  Socket client;
  Socket server;
};

TEST(Socket, MovesMoreThanItsBuffersHold) {
  ConnectedPair pair;
  const Bytes bytes = randomBytes(12 << 20);
  const std::jthread sender([&] { EXPECT_EQ(pair.client.sendAll(bytes, {}), bytes.size()); });
  EXPECT_TRUE(pair.server.recvAll(bytes.size(), {}) == bytes);
}

TEST(Socket, ReceivesWhatCameBeforeAHangUpOrASilence) {
  ConnectedPair pair;
  pair.client.sendAll(bytesOf("abc"), {});
  EXPECT_EQ(pair.server.recvAll(10, {.timeout = 100ms}), bytesOf("abc"));
  EXPECT_FALSE(pair.server.hasInput());

  pair.client.sendAll(bytesOf("de"), {});
  pair.client.close();
  EXPECT_EQ(pair.server.recvAll(10, {}), bytesOf("de"));
}

TEST(Socket, AStopEndsAWaitThatHasNoTimeout) {
  ConnectedPair pair;
  const auto waitForEver = [](std::stop_token stop) { return Patience{-1ms, std::move(stop)}; };
  const std::jthread reader(
      [&](std::stop_token stop) { pair.client.recvAll(1, waitForEver(std::move(stop))); });
  const std::jthread writer([&](std::stop_token stop) {
    const Bytes unread(64 << 20);
    EXPECT_LT(pair.client.sendAll(unread, waitForEver(std::move(stop))), unread.size());
  });
  sleepFor(100ms);
}

TEST(Socket, ARefusedConnectFails) {
  Socket socket;
  ASSERT_TRUE(socket.create());
  EXPECT_FALSE(socket.connect(*resolveAddress(kLoopback, closedPort()), {}));
}

TEST(ResolveAddress, KnowsDottedAddressesAndNames) {
  EXPECT_EQ(resolveAddress("10.1.2.3", 80)->address, 0x0A010203U);
  EXPECT_EQ(resolveAddress("255.255.255.255", 80)->address, 0xFFFFFFFFU);
  const auto local = resolveAddress("localhost", 65535);
  ASSERT_TRUE(local);
  EXPECT_EQ(local->address, 0x7F000001U);
  EXPECT_EQ(local->port, 65535);
}

TEST(ResolveAddress, NeverFallsBackOnThisMachine) {
  for (const char* host : {"", "0", "0.0.0.0", "server.invalid", "Server.INVALID."}) {
    EXPECT_FALSE(resolveAddress(host, 80)) << host;
  }
  for (const int port : {0, -1, 65536 + 80}) EXPECT_FALSE(resolveAddress(kLoopback, port)) << port;
}

}  // namespace
}  // namespace velmora
