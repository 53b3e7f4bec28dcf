/*
 * Drives whole pipeline runs over songs without files and checks the steps, their order and the
 * final state of each song. Most tests add songs to a PipelineRig, set a hook and call run, which
 * works on the test's own thread, so the hook can act in the middle of a step: it throws, stops
 * the run, or removes and adds songs. Two tests start real worker threads and must wait for them
 * before they look at the results. The server name leads nowhere, so lookups and submissions
 * cannot succeed here. The last test checks the running averages alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "analysis/analysis_controls.h"
#include "core/streams/memory_streams.h"
#include "mix/runs/make_mix.h"
#include "platform/clock.h"
#include "processing/pipeline_rig.h"
#include "support/captured_log.h"
#include "support/loopback.h"
#include "support/temp_dir.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Names have four digits for 0 to 8999, so their order as text is their order as numbers.
std::string numbered(int number) { return std::to_string(1000 + number); }

// An estimate precedes the print and another precedes the analysis. With no measured times yet, a
// song of 300 seconds is estimated at 300.
TEST(Pipeline, TakesASongThroughEveryStepWithoutAServer) {
  PipelineRig rig;
  const Song& song = rig.add("a", {.seconds = 300});
  const CapturedLog log;
  rig.run();

  EXPECT_THAT(rig.events(),
              ElementsAre("started", "batch", "batch", "hash a", "estimate 5", "print a",
                          "changed a", "estimate 300", "analyse a", "changed a", "finished"));
  EXPECT_EQ(song.analysis, rig.valuesOf("a"));
  EXPECT_EQ(*song.fingerprint(), rig.printOf("a"));
  EXPECT_EQ(song.getState(), SongState::processed);
  EXPECT_TRUE(song.has(SongFlag::submitPending));
  // The analysis is finished but could not be submitted, and that alone still counts as work.
  EXPECT_TRUE(rig.library.needsWork());
  EXPECT_THAT(log.text(), HasSubstr("\n [0:00] Analyzed: a.mp3\n"));
}

// Each failure ends differently. Without a digest the song stays waiting, a failed or throwing
// print and a failed analysis make it unanalyzable, and an exception during hashing does not keep
// "e" from its analysis. The zeros in the status show that no ending leaves a job counted.
TEST(Pipeline, GoesOnPastFailuresAndCountsEveryEnding) {
  PipelineRig rig;
  for (const char* name : {"a no-hash", "b no-print", "c no-analyse", "d throws", "e"})
    rig.add(name);
  rig.onEvent = [](const std::string& event) {
    if (event == "print d throws" || event == "hash e") throw std::bad_alloc();
  };
  rig.run();

  EXPECT_EQ(rig["a no-hash"].getState(), SongState::waiting);
  for (const char* name : {"b no-print", "c no-analyse", "d throws"}) {
    EXPECT_EQ(rig[name].getState(), SongState::unanalyzable) << name;
  }
  EXPECT_TRUE(rig["e"].isAnalysed());
  EXPECT_EQ(rig.pipeline().getQueueStatusText(), L"0 / 0 / 0");
}

// With 22 songs, one analysis comes after the tenth print and one after the twentieth. Two prints
// are left, and then the other 20 analyses follow.
TEST(Pipeline, GivesAnAnalysisATurnAfterTenFingerprints) {
  PipelineRig rig;
  for (int i = 0; i < 22; ++i) rig.add(numbered(i));
  std::string order;
  std::wstring status;
  rig.onEvent = [&](const std::string& event) {
    if (event.starts_with("print") || event.starts_with("analyse")) order += event.front();
    // This is the fourth print of the run. Three songs already wait for their analysis, and the 19
    // are this one and the 18 still to be printed.
    if (event == "print 1018") status = rig.pipeline().getQueueStatusText();
  };
  rig.run();
  EXPECT_EQ(order,
            "ppppppppppa"
            "ppppppppppa"
            "pp" +
                std::string(20, 'a'));
  EXPECT_EQ(status, L"0 / 19 / 3");
}

// The copy of "a" takes over values and recording id, because its twin is processed and
// identified. The values of "b" are only tentative, so both it and its copy are analysed, and
// level 3 gives way to the computed values.
TEST(Pipeline, ATwinSparesTheAnalysisWhenItsValuesAreConfirmed) {
  PipelineRig rig;
  Song& twin = rig.add("a", {.analysis = level(3),
                             .fingerprint = rig.printOf("a"),
                             .flags = SongFlag::processed | SongFlag::hasRecordingId});
  twin.recordingId = {4};
  rig.add("b", {.analysis = level(3), .fingerprint = rig.printOf("b")});
  rig.add("a~2");
  rig.add("b~2");
  rig.run();

  EXPECT_THAT(rig.events("analyse"), ElementsAre("analyse b~2", "analyse b"));
  EXPECT_EQ(rig["a~2"].analysis, level(3));
  EXPECT_EQ(rig["a~2"].getRecordingIdText(), twin.getRecordingIdText());
  EXPECT_EQ(rig["b~2"].analysis, rig.valuesOf("b"));
}

TEST(Pipeline, ResultsInTheTagsSpareTheDecode) {
  // Declared before the rig so that it outlives it: the rig keeps a bare pointer to the song in
  // here.
  Library elsewhere;
  PipelineRig rig;
  rig.tagged["a"] = &addSong(elsewhere, {.analysis = level(3), .fingerprint = makeFingerprint(1)});
  rig.add("a");
  rig.run();

  // No estimate means that neither a print nor an analysis was started. The expected print is also
  // not the one the fake step would make for "a", so it can only come from the tags.
  EXPECT_THAT(rig.events("estimate"), IsEmpty());
  EXPECT_EQ(rig["a"].analysis, level(3));
  EXPECT_EQ(*rig["a"].fingerprint(), makeFingerprint(1));
  EXPECT_FALSE(rig.library.needsWork());
}

// Runs three ways to stop at three moments, nine rigs in all. A stopped step returns nothing, just
// as a failed one does, and the song must not be marked unanalyzable for it.
TEST(Pipeline, NoOrderOfTheStopFlagsBlamesASongAndTheNextRunFinishes) {
  const std::function<void(Pipeline&)> stops[] = {
      [](Pipeline&) { analysisStopRequested = true; },
      [](Pipeline&) { quickShutdownRequested = true; },
      [](Pipeline& pipeline) { pipeline.stopWorkerThreads(); },
  };
  for (const auto& stop : stops) {
    for (const char* moment : {"hash b", "print b", "analyse b"}) {
      SCOPED_TRACE(testing::Message() << moment << ", stop " << &stop - stops);
      PipelineRig rig;
      for (const char* name : {"a", "b", "c"}) rig.add(name);
      rig.onEvent = [&](const std::string& event) {
        if (event == moment) stop(rig.pipeline());
      };
      rig.run();
      EXPECT_THAT(rig.library.getUnanalyzableSongs(), IsEmpty());
      EXPECT_FALSE(rig["c"].isAnalysed());
      EXPECT_TRUE(rig.library.needsWork());

      analysisStopRequested = quickShutdownRequested = false;
      // Without this the hook would stop the second run at the same moment again.
      rig.onEvent = {};
      rig.run();
      for (const char* name : {"a", "b", "c"}) EXPECT_EQ(rig[name].analysis, rig.valuesOf(name));
    }
  }
}

// The hook runs inside the step and waits for a thread that needs the library's write scope. If
// the worker held the library during a step, both would wait forever.
TEST(Pipeline, ASongThatLeavesDuringItsJobGivesItsResultToNobody) {
  for (const char* moment : {"hash a", "print a", "analyse a"}) {
    SCOPED_TRACE(moment);
    PipelineRig rig;
    rig.add("a");
    rig.add("b");
    rig.onEvent = [&](const std::string& event) {
      if (event != moment) return;
      // On another thread, which must not have to wait; the newcomer may get the same address.
      std::jthread([&] {
        rig.remove("a");
        rig.add("newcomer");
      }).join();
    };
    rig.run();
    // The newcomer was not put into this run, so either flag could only be a result meant for the
    // song that left.
    EXPECT_EQ(rig["newcomer"].flagBits() & bitsOf(SongFlag::analysed | SongFlag::hasFingerprint),
              0U);
    EXPECT_TRUE(rig["b"].isAnalysed());
    EXPECT_EQ(rig.pipeline().getQueueStatusText(), L"0 / 0 / 0");
  }
}

TEST(Pipeline, ASongPutDuringARunIsProcessedInIt) {
  PipelineRig rig;
  rig.add("a");
  // Starts out unanalyzable, so the run passes it over until the hook clears the flag and puts it.
  // By then the run is already at its analysis of "a", so the worker has to look at its queue
  // again before it ends.
  Song& reset = rig.add("b", {.flags = SongFlag::unanalyzable});
  rig.onEvent = [&](const std::string& event) {
    if (event != "analyse a") return;
    const auto scope = rig.library.writing();
    reset.clearFlag(SongFlag::unanalyzable);
    rig.pipeline().putJob(reset);
  };
  rig.run();
  EXPECT_TRUE(reset.isAnalysed());
}

TEST(Pipeline, SavesAtCheckpointsAndNotAgainWithinAMinute) {
  const TempDir folder;
  PipelineRig rig;
  rig.library.setPath(folder.path(L"default.zblib"));
  // A negative interval has already passed at any moment, so a checkpoint is due at the first
  // chance.
  rig.settings.checkpointInterval = -1ms;
  rig.add("a");
  rig.add("b");
  const auto analysedOnDisk = [&] {
    const auto saved = Library::load(rig.library.path());
    return std::ranges::count_if(saved->songs(), &Song::isAnalysed);
  };
  rig.onEvent = [&](const std::string& event) {
    if (event != "analyse b") return;
    // The checkpoint after "a" is on disk before "b" is analysed. The stop that follows lets "b"
    // finish in memory, but the end of the run comes within a minute of that save and does not
    // write again, so the file still holds one analysed song.
    EXPECT_EQ(analysedOnDisk(), 1);
    rig.pipeline().stopWorkerThreads();
  };
  rig.run();
  EXPECT_TRUE(rig["b"].isAnalysed());
  EXPECT_EQ(analysedOnDisk(), 1);
}

TEST(Pipeline, OnlyTheLastOfSeveralWorkersEndsTheRun) {
  PipelineRig rig;
  rig.settings.workerCount = 3;
  for (int i = 0; i < 30; ++i) rig.add(numbered(i));
  std::atomic<bool> open = false;
  rig.onEvent = [&](const std::string& event) {
    // Holds the workers in their first hash, so the run is surely still going during the checks on
    // the second start and on memory.
    if (event.starts_with("hash")) eventually([&] { return open.load(); });
  };
  const CapturedLog log;
  ASSERT_TRUE(rig.pipeline().startWorkerThreads());
  EXPECT_FALSE(rig.pipeline().startWorkerThreads());
  // Exactly 20 MiB is still enough; at 19 MiB one of the three workers is told to end.
  rig.pipeline().watchMemory({.availablePhysical = 20 << 20});
  EXPECT_THAT(log.text(), testing::Not(HasSubstr("Low memory")));
  rig.pipeline().watchMemory({.availablePhysical = 19 << 20});
  EXPECT_THAT(log.text(), HasSubstr("Low memory - terminating 1 thread"));
  open = true;

  ASSERT_TRUE(rig.pipeline().waitUntilStopped(1min));
  EXPECT_THAT(rig.events("finished"), ElementsAre("finished"));
  EXPECT_EQ(rig.events().back(), "finished");
  // The stopped worker may have dropped the song that it was hashing.
  EXPECT_GE(rig.events("analyse").size(), 29U);
}

// The main thread starts workers, removes the first 120 songs one by one and stops the run after
// every twentieth, while a second thread makes mixes from whatever is analysed. Afterwards a plain
// run finishes the rest, and the 120 songs that stayed must have their exact values.
TEST(Pipeline, SurvivesMixesRemovalsAndStopsDuringARun) {
  constexpr int kSongs = 240;
  const TempDir folder;
  PipelineRig rig;
  rig.library.setPath(folder.path(L"default.zblib"));
  rig.settings.checkpointInterval = 20ms;
  for (int i = 0; i < kSongs; ++i) {
    const std::wstring group = std::to_wstring(i / 12);
    rig.add(numbered(i), {.artist = group, .album = group, .genre = group});
  }
  const auto mix = [&] {
    const auto scope = rig.library.reading();
    Songs seeds = rig.library.songs();
    std::erase_if(seeds, [](const Song* song) { return !song->isAnalysed(); });
    seeds.resize(std::min<std::size_t>(seeds.size(), 2));
    if (!seeds.empty()) makeMixFromSongs(rig.library, seeds, {.rules = {{20}}, .styleWeight = 100});
    rig.pipeline().getQueueStatusText();
  };
  rig.onEvent = [](const std::string& event) {
    // Stretches the run so that mixes, removals and stops really fall inside it.
    if (event.starts_with("analyse")) sleepFor(1ms);
  };

  // Made before the second thread exists, because creation on first use takes no lock and both
  // threads ask for the pipeline.
  rig.pipeline();
  std::jthread mixer([&](const std::stop_token& stop) {
    for (; !stop.stop_requested(); sleepFor(1ms)) mix();
  });
  for (int i = 0; i < kSongs / 2; ++i) {
    rig.pipeline().startWorkerThreads();
    rig.remove(numbered(i));
    sleepFor(1ms);
    if (i % 20 == 19) rig.pipeline().stopWorkerThreads();
  }
  ASSERT_TRUE(rig.pipeline().waitUntilStopped(1min));
  rig.run();
  // Assigning an empty jthread requests the stop and joins, so no mix runs during the final
  // checks.
  mixer = {};
  for (int i = kSongs / 2; i < kSongs; ++i) {
    EXPECT_EQ(rig[numbered(i)].analysis, rig.valuesOf(numbered(i))) << i;
  }
}

// 900 seconds of song count as 600, the ten minutes of the test's name.
TEST(Pipeline, EstimatesAnAnalysisByItsFirstTenMinutes) {
  PipelineRig rig;
  rig.add("a", {.seconds = 900});
  rig.run();
  EXPECT_THAT(rig.events("estimate"), Contains("estimate 600"));
}

TEST(RunningAverage, KeepsTheLastFiveValuesThroughAStream) {
  RunningAverages averages;
  for (const double value : {1, 2, 3, 4, 5, 6, 7}) averages.secondsPerFingerprint.update(value);
  averages.analysisSecondsPerSecond.update(0.5);
  MemoryDataOutput out;
  writeRunningAverages(out, averages);

  RunningAverages read;
  MemoryDataInput in(out.bytes());
  readRunningAverages(in, read);
  // The value added after reading joins the one from the stream: (0.5 + 1.5) / 2 = 1. A reader
  // that lost the number of stored values would get another average.
  read.analysisSecondsPerSecond.update(1.5);
  EXPECT_EQ(read.secondsPerFingerprint.average(), (3 + 4 + 5 + 6 + 7) / 5.0);
  EXPECT_EQ(read.analysisSecondsPerSecond.average(), 1.0);
}

}  // namespace
}  // namespace velmora
