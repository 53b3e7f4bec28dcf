/*
 * Runs whole pipelines against a lookup server in the same process, directly, through a tunnel and
 * with faults switched on. Each rig has its own library, so whatever one rig learns from another
 * must have passed through the server. A typical test teaches the server with one rig, runs a
 * second, and then compares its events and song values with what the server should have supplied.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "processing/pipeline_rig.h"
#include "processing/shared_results.h"
#include "support/lookup_server.h"
#include "support/loopback.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class ServerRun : public testing::Test {
 protected:
  // Analyses the named song in a rig that is gone afterwards, so that only the server still knows
  // the result. Call it before a fault is set, or nothing is learned.
  void teachServer(const char* name) const {
    PipelineRig teacher(server_.directSettings());
    teacher.add(name);
    teacher.run();
  }

  const LookupServer server_;
};

TEST_F(ServerRun, SharesResultsDirectly) {
  PipelineRig first(server_.directSettings());
  PipelineRig second(server_.directSettings());
  expectResultsAreShared(first, second);
  EXPECT_EQ(server_.counts().tunnelRequests, 0);
}

TEST_F(ServerRun, SharesResultsThroughTheFallBack) {
  // Nothing listens on the direct port, so each rig has to reach the server by its HTTP port.
  const ServerSettings blocked{.host = kLoopback, .port = closedPort()};
  const TransportPolicy policy{.fallback = {kLoopback, server_.httpPort()}};
  PipelineRig first(blocked, policy);
  PipelineRig second(blocked, policy);
  expectResultsAreShared(first, second);
  // Three songs were run, but the switch is reported once.
  EXPECT_THAT(first.events("fallback"), ElementsAre("fallback"));
}

TEST_F(ServerRun, AnotherFileOfAKnownRecordingIsFingerprintedButNotAnalysed) {
  teachServer("a");
  PipelineRig rig(server_.directSettings());
  rig.add("a~2");
  rig.run();
  EXPECT_THAT(rig.events("print"), ElementsAre("print a~2"));
  EXPECT_THAT(rig.events("analyse"), IsEmpty());
  EXPECT_EQ(rig["a~2"].analysis, rig.valuesOf("a"));
}

TEST_F(ServerRun, ANameGivesValuesThatALaterRunVerifies) {
  teachServer("a");
  PipelineRig rig(server_.directSettings());
  // The file is "live", but its title matches the song that was taught, so the name lookup answers
  // with the values of "a".
  const Song& song = rig.add("live", {.title = L"A"});
  rig.run({.lookupsOnly = true});
  EXPECT_THAT(rig.events("hash"), IsEmpty());
  EXPECT_EQ(song.getState(), SongState::analysed);
  EXPECT_EQ(song.analysis, rig.valuesOf("a"));

  // A full run reads the file itself and replaces the borrowed values with its own.
  rig.run();
  EXPECT_EQ(song.getState(), SongState::processed);
  EXPECT_EQ(song.analysis, rig.valuesOf("live"));
}

TEST_F(ServerRun, DigestsAndFingerprintsCanGoInBatches) {
  teachServer("a");
  teachServer("b");
  PipelineRig rig(server_.directSettings());
  rig.settings.fpLookupsEnabled = true;
  // The title differs from the one taught, so the digest has to find this song. The next one
  // already has an analysis and a print, and lacks only the recording id.
  rig.add("a", {.title = L"Track"});
  rig.add("b~2",
          {.analysis = level(1), .fingerprint = rig.printOf("b"), .flags = SongFlag::processed});
  rig.run({.lookupsOnly = true, .shaBatches = true});
  EXPECT_EQ(rig["a"].analysis, rig.valuesOf("a"));
  EXPECT_TRUE(rig["b~2"].has(SongFlag::hasRecordingId));
}

TEST_F(ServerRun, WhatWasAnalysedOfflineIsSubmittedLater) {
  PipelineRig rig(server_.directSettings());
  rig.network.setUseServer(false);
  rig.add("a");
  rig.run();
  rig.network.setUseServer(true);
  rig.run();
  // One event for both runs: the second submitted the stored result and did not decode again.
  EXPECT_THAT(rig.events("analyse"), ElementsAre("analyse a"));
  EXPECT_FALSE(rig.library.needsWork());
}

TEST_F(ServerRun, RecyclesTheConnectionAfterElevenFingerprintJobs) {
  PipelineRig rig(server_.directSettings());
  // The numbers 10 to 21 make twelve songs, one more than a connection serves, so only the last
  // print sees connection 2.
  for (int i = 10; i < 22; ++i) rig.add(std::to_string(i) + " no-print");
  std::vector<int> connections;
  rig.onEvent = [&](const std::string& event) {
    if (event.starts_with("print")) connections.push_back(server_.counts().connections);
  };
  rig.run();
  EXPECT_THAT(connections, ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2));
}

TEST_F(ServerRun, AMisbehavingServerChangesNoSong) {
  teachServer("a");
  for (const bool tunnel : {false, true}) {
    for (const std::string fault :
         {"stall", "hang-up", "long-length", "huge-length", "short-length", "short-record",
          "huge-count", "noise", "error", "http-error"}) {
      if (fault == "http-error" && !tunnel) continue;
      SCOPED_TRACE(fault + (tunnel ? " through the tunnel" : ""));
      server_.setFault(fault);
      // In these cases the client waits for bytes that do not come, and only a short timeout ends
      // the wait. The other faults get an hour, so they must be recognised from the reply itself.
      const bool goesSilent = fault == "stall" || (fault == "long-length" && !tunnel);
      PipelineRig rig(tunnel ? server_.tunnelSettings() : server_.directSettings(),
                      {.timeout = goesSilent ? 100ms : 1h, .fallback = {"lookup.invalid"}});
      const Song& song = rig.add("a");
      rig.run();

      // The server knows this song by name, digest and print, yet all of it was done here.
      EXPECT_THAT(rig.events("changed"), ElementsAre("changed a", "changed a"));
      EXPECT_THAT(rig.events("analyse"), ElementsAre("analyse a"));
      EXPECT_TRUE(song.has(SongFlag::submitPending));
      EXPECT_FALSE(song.has(SongFlag::hasRecordingId));
      EXPECT_EQ(song.serverValue, 0);
    }
  }
}

TEST_F(ServerRun, AStalledServerHoldsUpNeitherTheWindowNorAStop) {
  server_.setFault("stall");
  for (const auto& route : {server_.directSettings(), server_.tunnelSettings()}) {
    const auto requests = [&] {
      // One copy of the counts serves both numbers, so the sum belongs to a single moment.
      const auto counts = server_.counts();
      return counts.directRequests + counts.tunnelRequests;
    };
    // The server outlives both rounds and its counts go on rising, so each round compares with its
    // own start.
    const int before = requests();
    PipelineRig rig(route, {.timeout = 1h});
    rig.add("a", {.artist = L"Leaving"});
    rig.add("b");
    rig.pipeline().startWorkerThreads();
    // Wait until a request is really hanging; otherwise the calls below would prove nothing.
    ASSERT_TRUE(eventually([&] { return requests() > before; }));

    rig.remove("a");
    rig.network.setProxyCredentials(L"user", L"secret");
    EXPECT_EQ(rig.pipeline().getQueueStatusText(), L"1 / 0 / 0");
    rig.pipeline().stopWorkerThreads();
    // The timeout is an hour, so finishing within a minute means that the stop broke off the
    // request.
    EXPECT_TRUE(rig.pipeline().waitUntilStopped(1min));
  }
}

}  // namespace
}  // namespace velmora
