#include <atomic>
#include <cmath>
#include <thread>

#include "engine_fixture.h"
#include "platform/clock.h"
#include "support/test_files.h"

namespace velmora {
namespace {

class EngineProcessing : public EngineFixture {
 protected:
  static constexpr int kRate = 11025;
  static constexpr int kSeconds = 12;

  // The song files are bare samples without a header, so the rate and channel count that the
  // engine sees come from here and must match what `writeSong` produces.
  EngineProcessing() { decoder.format = {.sampleRate = kRate, .channels = 1}; }

  // A plucked note twice a second, on a scale of its own for each number.
  HostSong writeSong(int number) {
    std::vector<std::int16_t> pcm(kRate * kSeconds);
    // Each note lasts kRate / 2 = 5512 samples and restarts `time` at 0, which gives the sharp
    // attack and the decay. The pitch steps through 3 + number multiples of a base: song 1 has a
    // base of 147 Hz and cycles through 147, 294, 441 and 588 Hz. Different numbers thus give
    // clearly different songs.
    for (std::size_t i = 0; i < pcm.size(); ++i) {
      const double time = static_cast<double>(i % (kRate / 2)) / kRate;
      const double pitch =
          (110 + 37 * number) * (1 + static_cast<int>(i / (kRate / 2)) % (3 + number));
      pcm[i] =
          static_cast<std::int16_t>(20000 * std::exp(-6 * time) * std::sin(6.283 * pitch * time));
    }
    const std::wstring name = std::to_wstring(number);
    const HostSong song{
        .file = folder.path(name + L".mp3"), .title = name, .lengthSeconds = kSeconds};
    writeFile(song.file, {reinterpret_cast<std::uint8_t*>(pcm.data()), 2 * pcm.size()});
    return song;
  }

  template <class Condition>
  static void waitFor(Condition condition) {
    while (!condition()) sleepFor(std::chrono::milliseconds(1));
  }
  void waitForTheEnd() {
    waitFor([this] { return !engine->isProcessing(); });
  }
};

// The flag alternates, so both kinds of run are started from idle 25 times. A start that is
// refused because the run before it left the engine busy ends the test at once.
TEST_F(EngineProcessing, ARunWithNothingToDoNeverLeavesTheEngineBusy) {
  for (int run = 0; run < 50; ++run) {
    ASSERT_TRUE(engine->startProcessing(run % 2 == 0));
    waitForTheEnd();
  }
}

// On the caller's thread a run is over, and has said so, before its start returns, as a short
// run on a thread of its own may be: the engine must still end up idle.
TEST_F(EngineProcessing, ARunOverBeforeItsStartReturnsLeavesTheEngineIdle) {
  runThread = RunThread::caller;
  start();
  std::vector<EngineStatus> statuses;
  onStatus = [&](std::wstring_view, EngineStatus status) { statuses.push_back(status); };
  for (const bool lookupsOnly : {false, true}) {
    statuses.clear();
    EXPECT_TRUE(engine->startProcessing(lookupsOnly));
    EXPECT_THAT(statuses, testing::ElementsAre(EngineStatus::processingStarted,
                                               EngineStatus::processingFinished));
    EXPECT_FALSE(engine->isProcessing());
  }
  // The callback refers to the local `statuses`, which dies before the fixture's members do, so
  // the engine has to go first.
  engine.reset();
}

TEST_F(EngineProcessing, ARunReportsItsJobsAndMakesSongsMixable) {
  engine->addOrUpdateSong(writeSong(1));
  engine->addOrUpdateSong({.file = folder.path(L"empty.mp3"), .sizeBytes = 1, .fileTime = 1});
  writeFile(folder.path(L"empty.mp3"), "x");
  std::vector<EngineStatus> statuses;
  std::vector<std::wstring> jobs;
  onStatus = [&](std::wstring_view, EngineStatus status) { statuses.push_back(status); };
  // The overrule is called in the middle of a decode, so the text is taken while the song's job is
  // under way. After the run it would be too late to see it.
  decoder.overrule = [&](int result) {
    jobs.push_back(engine->getStatusText(L"", false));
    return result;
  };

  ASSERT_TRUE(engine->startProcessing(false));
  waitForTheEnd();

  EXPECT_THAT(engine->getCounts(), testing::FieldsAre(2, 1, 0, 1));
  // The two vectors have no lock. Once the engine is gone no callback can still be adding to them,
  // and they can be read.
  engine.reset();
  EXPECT_EQ(statuses.front(), EngineStatus::processingStarted);
  EXPECT_THAT(statuses,
              testing::IsSupersetOf({EngineStatus::songChanged, EngineStatus::jobChanged}));
  EXPECT_EQ(statuses.back(), EngineStatus::processingFinished);
  EXPECT_THAT(jobs, testing::Contains(L"Songs: 2 (50% ready) -- analyzing 1.mp3..."));
}

TEST_F(EngineProcessing, QuittingInADecodeSavesAndCostsTheSongNothing) {
  const HostSong song = writeSong(1);
  engine->addOrUpdateSong(song);
  // This decode would never end.
  std::atomic<bool> decoding = false;
  decoder.overrule = [&](int) {
    decoding = true;
    // The reset sends the decoder back to the start of its block, so each call delivers the same
    // first piece and asks to be called again. The pause keeps the output collected meanwhile
    // small.
    decoder.reset();
    sleepFor(std::chrono::seconds(1) / 10);
    return HostDecoder::kCallAgainWithSameInput;
  };
  engine->startProcessing(false);
  // Without this wait the quit could come before the decode had begun, and the test would prove
  // nothing.
  waitFor([&] { return decoding.load(); });

  start();
  // The abandoned song is still in the library and is due for analysis, not marked as one that
  // failed.
  EXPECT_EQ(engine->getSongStatus(song.file), SongStatus::toBeAnalysed);

  // With the old overrule in place the second run would not end either.
  decoder.overrule = [](int result) { return result; };
  engine->startProcessing(false);
  waitForTheEnd();
  EXPECT_EQ(engine->getSongStatus(song.file), SongStatus::analysed);
}

// The three threads of the plug-in at once; most of its worth is under the thread sanitizer.
TEST_F(EngineProcessing, MixesAndSynchronisationGoOnDuringARun) {
  constexpr std::chrono::milliseconds kBreath{10};
  const std::vector<SongSpec> analysed = generateSongs(60);
  startWith(analysed);
  std::vector<HostSong> database;
  // These four take the indexes 0 to 3 and are the only songs the worker has to decode; the 60
  // analysed ones follow at 4 to 63.
  for (int i = 0; i < 4; ++i) database.push_back(writeSong(i));
  for (const HostSong& song : database) engine->addOrUpdateSong(song);
  for (const SongSpec& spec : analysed) {
    database.push_back({.file = spec.path,
                        .title = spec.title,
                        .artist = spec.artist,
                        .album = spec.album,
                        .sizeBytes = 1,
                        .lengthSeconds = spec.seconds,
                        .fileTime = 1});
  }

  std::atomic<int> passes = 0;
  std::jthread startThread([&](const std::stop_token& stop) {
    for (; !stop.stop_requested(); ++passes) {
      // The passes drop the worker's other songs in turn, and early on some analysed ones.
      const int dropped = passes % 4;
      engine->beginHostSync();
      // Pass 1 leaves out song 1 and the last entry, pass 2 song 2 and the last two. From pass 20
      // on the end stays at 64 - 20 = 44. Song 0 is kept in every pass, since the loop below waits
      // for its analysis.
      for (int i = 0; i < std::ssize(database) - std::min(passes.load(), 20); ++i) {
        if (i == 0 || i != dropped) engine->addOrUpdateSong(database[i]);
      }
      engine->endHostSync(true);
      engine->startProcessing(false);
      sleepFor(kBreath);
    }
  });

  const MixSettings settings;
  const auto firstIsDone = [&] {
    return engine->getSongStatus(database[0].file) == SongStatus::analysed;
  };
  // Goes on until the list has shrunk as far as it will and the worker has finished a song in
  // spite of the restarts. The seeds are analysed songs 0 to 29, at indexes 4 to 33 of `database`,
  // so no pass ever removes the seed of a mix.
  for (int round = 0; passes < 20 || !firstIsDone(); ++round) {
    const MixResult mix = engine->makeMix(static_cast<MixSeedKind>(round % 3),
                                          {&analysed[round % 30].path, 1}, settings, true);
    EXPECT_FALSE(mix.records.empty());
    engine->lessLikeThis({mix.records.end() - 1, 1});
    engine->remix(settings);
    engine->resetSongStatus(engine->getUnanalyzableSongs());
    engine->getDuplicateSongs();
    engine->getStatusText(L"", round % 2 == 0);
    engine->getPendingCount();
    // A stop in mid-run; the next pass of the other thread starts processing again.
    if (round == 10) engine->stopProcessing(false);
    sleepFor(kBreath);
  }
  // Assigning to a running jthread requests its stop and joins it, so from here on nothing can
  // start another run.
  startThread = {};

  engine->stopProcessing(true);
  EXPECT_FALSE(engine->isProcessing());
  // Counted before the engine quits, to compare with what is then loaded from its file.
  const int songs = engine->getSongCount();
  EXPECT_EQ(std::ssize(quitAndLoad()->songs()), songs);
}

}  // namespace
}  // namespace velmora
