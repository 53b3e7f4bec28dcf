/*
 * Sets up a library whose songs point into a temporary folder, with handlers for MP3, WMA and wave
 * files registered first. A test puts a file there, adds a song of the same name whose tag write
 * is pending, and asks library_ to store the data. The shared round trip then opens that file in a
 * second library, which can know the data only from the tags.
 */
#pragma once

#include <gtest/gtest.h>

#include "library/tags/id3/id3_reader.h"
#include "library/tags/wave/wave_handler.h"
#include "library/tags/wma/wma_handler.h"
#include "support/library_builder.h"
#include "support/scoped_handlers.h"
#include "support/temp_dir.h"

namespace velmora {

// A library whose songs lie in a real folder.
class WriteBackFixture : public testing::Test {
 protected:
  WriteBackFixture() {
    registerFileTypeHandler(mp3Handler_);
    registerWmaLoader();
    registerWaveLoader();
  }

  // Creates no file: the caller puts one at this name first, or leaves it out to make the write
  // fail. The pending flag is added to whatever flags are passed.
  Song& addWaitingSong(std::wstring_view name, SongFlag flags = SongFlag::processed,
                       const wchar_t* album = L"Album") {
    return addSong(library_, {.title = std::wstring(name),
                              .album = album,
                              .path = folder_.path(name),
                              .analysis = level(1234),
                              .fingerprint = makeFingerprint(7),
                              .flags = flags | SongFlag::tagWritePending});
  }

  void expectAFreshLibraryToLearnTheSong(std::wstring_view name) {
    Song& song = addWaitingSong(name);
    ASSERT_TRUE(library_.storeSongData(song.getLocation()));
    EXPECT_TRUE(song.has(SongFlag::hasAnalysisTag));
    EXPECT_FALSE(song.has(SongFlag::tagWritePending | SongFlag::tagWriteRunning));

    // This library shares nothing with library_ but the file, so equal values must have passed
    // through the tags.
    Library fresh;
    ASSERT_TRUE(fresh.addPath(song.getLocation()));
    const Song& learnt = *fresh.songs().front();
    EXPECT_TRUE(learnt.isAnalysed());
    EXPECT_EQ(learnt.analysis, song.analysis);
    ASSERT_NE(learnt.fingerprint(), nullptr);
    EXPECT_EQ(learnt.fingerprint()->pack(), song.fingerprint()->pack());
  }

  struct Listener : LibraryListener {
    bool isCancelled(ListenerArg /*arg*/) override { return cancelled; }
    bool cancelled = false;
  };

  // The product's handler of MP3 files needs the player.
  struct Mp3Handler : FileTypeHandler {
    std::wstring_view getName() const override { return L"MP3"; }
    // The span points at the member below, so it is valid only as long as the handler lives.
    std::span<const std::wstring_view> getExtensions() const override { return {&extension, 1}; }
    std::unique_ptr<TagReader> openTags(std::wstring_view path, bool skipStream) const override {
      return newID3Reader(path, skipStream);
    }
    bool loadSignal(SignalObj& /*signal*/, std::wstring_view /*path*/,
                    int /*maxMs*/) const override {
      return false;
    }
    std::wstring_view extension = L".mp3";
  };

  // Members are destroyed in reverse order: library_ goes before the listener it was given,
  // handlers_ before mp3Handler_, and the folder last.
  TempDir folder_;
  Mp3Handler mp3Handler_;
  ScopedHandlers handlers_;
  Listener listener_;
  Library library_{&listener_};
};

}  // namespace velmora
