#include "engine_fixture.h"
#include "plugin/engine/song_tally.h"
#include "support/test_files.h"

namespace velmora {
namespace {

class EngineLibrary : public EngineFixture {
 protected:
  static HostSong hostSong(std::wstring file) {
    return {.file = std::move(file), .title = L"Title", .sizeBytes = 1024, .fileTime = 1};
  }

  // The number of new songs.
  int synchronise(const std::vector<HostSong>& songs, bool removeUnseen = true) {
    int added = 0;
    engine->beginHostSync();
    for (const HostSong& song : songs) added += engine->addOrUpdateSong(song);
    engine->endHostSync(removeUnseen);
    return added;
  }
};

TEST_F(EngineLibrary, SynchronisationAddsOnceAndRemovesOnlyAfterAWholePass) {
  std::vector<std::wstring> reported;
  onStatus = [&](std::wstring_view text, EngineStatus status) {
    if (status == EngineStatus::songAdded) reported.emplace_back(text);
  };
  const HostSong a = hostSong(pathOf(L"a"));
  const HostSong b = hostSong(pathOf(L"b"));

  EXPECT_EQ(synchronise({a, b, a, hostSong(L"no-folder.mp3")}), 2);
  EXPECT_EQ(synchronise({a, b}), 0);
  EXPECT_EQ(reported, pathsOf({L"a", L"b"}));

  synchronise({b}, false);
  EXPECT_EQ(engine->getSongCount(), 2);
  synchronise({b});
  EXPECT_EQ(engine->getSongStatus(a.file), SongStatus::unknown);
  EXPECT_EQ(engine->getSongStatus(b.file), SongStatus::toBeAnalysed);
}

TEST_F(EngineLibrary, AnotherSpellingOfAPathKeepsTheSongAndItsAnalysis) {
  startWith({{.title = L"a", .analysis = level(5), .flags = SongFlag::processed}});

  EXPECT_EQ(synchronise({hostSong(L"c:/MUSIC/A.MP3")}), 0);

  EXPECT_EQ(engine->getSongCount(), 1);
  EXPECT_EQ(engine->getSongStatus(pathOf(L"a")), SongStatus::analysed);
}

TEST_F(EngineLibrary, TagsFollowTheHostButHistoryNeverShrinks) {
  HostSong record{pathOf(L"a"), L"Old", L"Jazz", L"Ann", L"First", 3,   1999,
                  4096,         200,    77,      4,      9,        500, 192'000};
  synchronise({record});
  record.title = L"New";
  record.rating = 0;
  record.playCount = 2;
  record.lastPlay = 600;
  synchronise({record});
  engine->setHostCountA(25);

  const auto library = quitAndLoad();
  const Song& song = *library->songs().at(0);
  EXPECT_EQ(song.title(), L"New");
  EXPECT_EQ(song.artist()->name() + song.album()->name() + song.genre()->name(), L"AnnFirstJazz");
  EXPECT_THAT((std::vector<int>{song.track, song.year, song.size, song.seconds, song.lastModified,
                                song.bitrate}),
              testing::ElementsAre(3, 1999, 4096, 200, 77, 192));
  EXPECT_EQ(song.getField(SongField::rating), 4);
  EXPECT_EQ(song.getField(SongField::playCount), 9);
  EXPECT_EQ(song.getField(SongField::lastPlayed), 600);
  start();
  EXPECT_EQ(engine->getHostCountA(), 25);
  EXPECT_EQ(engine->getHostCountB(), 0);
}

TEST_F(EngineLibrary, UnreadableCacheIsSetAsideNotOverwritten) {
  engine.reset();
  writeFile(cachePath, "\x7F from a later version");
  start();
  synchronise({hostSong(pathOf(L"a"))});

  EXPECT_EQ(quitAndLoad()->songs().size(), 1u);
  EXPECT_EQ(readTextFile(cachePath + L".unreadable-1"), "\x7F from a later version");
}

TEST_F(EngineLibrary, ImportNeverReplacesValuesByLessCertainOnes) {
  constexpr SongFlag kConfirmed = SongFlag::processed;
  startWith({{.title = L"blank"},
             {.title = L"confirmed", .analysis = level(1), .flags = kConfirmed},
             {.title = L"tentative", .analysis = level(1)},
             {.title = L"upgraded", .analysis = level(1)}});
  writeCache(importPath,
             {{.title = L"blank", .analysis = level(2), .fingerprint = makeFingerprint(1)},
              {.title = L"confirmed", .analysis = level(2), .flags = kConfirmed},
              {.title = L"stranger", .analysis = level(2)},
              {.title = L"tentative", .analysis = level(2)},
              {.title = L"upgraded", .analysis = level(2), .flags = kConfirmed}});

  engine->importData(false, [] { return false; });

  const auto library = quitAndLoad();
  std::vector<std::pair<int, bool>> results;
  for (const Song* song : library->songs()) {
    results.emplace_back(song->analysis[0], song->has(kConfirmed));
  }
  EXPECT_EQ(results, (decltype(results){{2, false}, {1, true}, {1, false}, {2, true}}));
  EXPECT_NE(library->songs()[0]->fingerprint(), nullptr);
}

TEST_F(EngineLibrary, ImportRepeatsOnlyWhenForcedOrCutShort) {
  writeCache(importPath,
             {{.title = L"a", .analysis = level(2)}, {.title = L"b", .analysis = level(2)}});
  const auto mixableAfterImport = [&](bool force, bool abort) {
    engine->importData(force, [=] { return abort; });
    return engine->getMixableCount();
  };

  engine->addOrUpdateSong(hostSong(pathOf(L"a")));
  EXPECT_EQ(mixableAfterImport(false, true), 0);
  EXPECT_EQ(mixableAfterImport(false, false), 1);
  engine->addOrUpdateSong(hostSong(pathOf(L"b")));
  EXPECT_EQ(mixableAfterImport(false, false), 1);
  EXPECT_EQ(mixableAfterImport(true, false), 2);
}

TEST_F(EngineLibrary, ReportsEachStateOfASong) {
  startWith({{.title = L"new"},
             {.title = L"failed", .flags = SongFlag::unanalyzable},
             {.title = L"done", .analysis = level(1), .flags = SongFlag::processed},
             {.title = L"tentative", .analysis = level(1)},
             {.title = L"named", .analysis = level(1), .flags = SongFlag::unanalyzable}});

  std::vector<int> statuses;
  for (const auto& path :
       pathsOf({L"new", L"failed", L"absent", L"done", L"tentative", L"named"})) {
    statuses.push_back(static_cast<int>(engine->getSongStatus(path)));
  }
  EXPECT_THAT(statuses, testing::ElementsAre(-3, -2, -1, 1, 2, 3));
  EXPECT_THAT(engine->getCounts(), testing::FieldsAre(5, 3, 1, 1));
  EXPECT_EQ(engine->getToVerifyCount(), 2);
  EXPECT_EQ(engine->getStatusText(L"", true), L"Songs: 5 (3 ready, 2 to analyze/verify)");
  EXPECT_EQ(engine->getStatusText(L"idle", false), L"Songs: 5 (80% ready) -- idle");

  EXPECT_EQ(engine->getSongAnalysisData(pathOf(L"new")), "");
  const std::string data = engine->getSongAnalysisData(pathOf(L"done"));
  EXPECT_GT(data.size(), 2 * kAnalysisSize);
  EXPECT_EQ(data.find(' '), std::string::npos);
}

TEST(SongTally, StatusLineNamesOnlyTheWorkThatIsLeft) {
  const SongTally toVerify{{1234, 1234, 5, 0}, 5};
  EXPECT_EQ(briefIdleText({}, L""), L"Songs: 0");
  EXPECT_EQ(briefIdleText(toVerify, L""), L"Songs: 1,234 (99% ready)");
  EXPECT_EQ(briefRunningText(toVerify, L""), L"Songs: 1,234 (99% ready) -- working...");
  EXPECT_EQ(detailedIdleText(toVerify), L"Songs: 1,234 (1,234 ready, 5 to verify)");
  EXPECT_EQ(detailedIdleText({{9, 4, 0, 0}, 5}), L"Songs: 9 (4 ready, 5 to analyze)");
  EXPECT_EQ(detailedIdleText({{9, 8, 0, 1}, 0}), L"Songs: 9 (8 ready)");
  EXPECT_EQ(detailedRunningText({{9, 8}}, L"0 / 1 / 0"),
            L"Songs: 9 (8 ready) -- Analysis 0 / 1 / 0");
}

}  // namespace
}  // namespace velmora
