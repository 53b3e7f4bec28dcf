/*
 * Runs the whole pipeline over wave files on disk, from decoding to the saved library, and checks
 * the state each song ends in. The server is switched off, so the outcome depends on local steps
 * alone. Further tests cover files that are away during a run and a quit while a file is hashed.
 */
#include <gtest/gtest.h>

#include "analysis/analysis_controls.h"
#include "library/tags/wave/wave_handler.h"
#include "processing/pipeline.h"
#include "support/library_builder.h"
#include "support/scoped_handlers.h"
#include "support/signal_builder.h"
#include "support/song_files.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {
namespace {

constexpr int kRate = 44100;

std::string toneFile(double hz, int seconds, int amplitude = 8000) {
  // The noise has an eighth of the tone's amplitude, so an amplitude of 0 silences both.
  const int count = seconds * kRate;
  return waveFile(
      mixedSamples({sineSamples(hz, amplitude, count, kRate), noiseSamples(amplitude / 8, count)}),
      1, kRate);
}

TEST(AudioRun, AnalysesAndSavesWhatDecodesAndMarksWhatDoesNot) {
  const ScopedHandlers handlers;
  registerWaveLoader();
  const TempDir folder;
  // The tones differ in length as well as pitch: 11 seconds are enough for an analysis and 5 are
  // not. The failures stand between good files, so a run that stopped at the first one would be
  // noticed.
  const struct {
    const wchar_t* name;
    std::string bytes;
    SongState state;
  } files[] = {
      {L"1 garbage.wav", std::string(5000, 'x'), SongState::unanalyzable},
      {L"2 silent.wav", toneFile(440, 11, 0), SongState::unanalyzable},
      {L"3 tone.wav", toneFile(440, 11), SongState::processed},
      {L"4 short.wav", toneFile(440, 5), SongState::unanalyzable},
      {L"5 tone.wav", toneFile(1200, 11), SongState::processed},
  };
  Library library;
  library.setPath(folder.path(L"default.zblib"));
  for (const auto& file : files) {
    writeFile(folder.path(file.name), file.bytes);
    ASSERT_TRUE(library.addPath(folder.path(file.name)));
  }
  TransportSettings network({.useServer = false});
  Transport transport(network);
  // Without a thread of its own the run is over when this call returns. The test never saves the
  // library itself, so the load below also proves that the run did.
  Pipeline(library, transport).startWorkerThreads({.ownThread = false});

  const auto saved = Library::load(library.path());
  ASSERT_TRUE(saved);
  for (const auto& file : files) {
    EXPECT_EQ(saved->findSongByPath(folder.path(file.name))->getState(), file.state) << file.name;
  }
  const std::wstring tone = folder.path(L"3 tone.wav");
  // The analysis has to survive the saving and equal one made directly from the file.
  EXPECT_EQ(saved->findSongByPath(tone)->analysis, generateAnalysis(tone));
  EXPECT_EQ(generatePrint(tone)->keys[0], 48);  // 440 Hz is 48 semitones above 27.5 Hz
  EXPECT_FALSE(generateAnalysis(folder.path(L"2 silent.wav")));
  EXPECT_FALSE(generatePrint(L"no handler.ogg"));
}

TEST(AudioRun, ASongWhoseFileIsAwayWaitsForALaterRun) {
  const ScopedHandlers handlers;
  registerWaveLoader();
  const TempDir folder;
  Library library;
  // Neither file is ever written. One song already has its digest and the other its fingerprint,
  // so the run meets a missing file at different stages.
  Song& hashed = addSong(library, {.path = folder.path(L"hashed.wav")});
  hashed.setFileDigest(Sha1Digest{1});
  const Song& printed =
      addSong(library, {.path = folder.path(L"printed.wav"), .fingerprint = makeFingerprint(1)});

  TransportSettings network({.useServer = false});
  Transport transport(network);
  Pipeline(library, transport).startWorkerThreads({.ownThread = false});

  // A missing file is no verdict on the song, unlike one that does not decode: neither is marked,
  // and the library still has work for a later run.
  EXPECT_FALSE(hashed.has(SongFlag::unanalyzable));
  EXPECT_FALSE(printed.has(SongFlag::unanalyzable));
  EXPECT_TRUE(library.needsWork());
}

TEST(AudioRun, AQuitAbandonsTheHashing) {
  const TempDir folder;
  writeFile(folder.path(L"song.wav"), "bytes");
  quickShutdownRequested = true;
  EXPECT_FALSE(AudioSteps().hash(folder.path(L"song.wav")).file);
  // The flag is global and would also abandon the work of later tests. The same call now yields a
  // digest, so it was the flag that stopped the first one.
  quickShutdownRequested = false;
  EXPECT_TRUE(AudioSteps().hash(folder.path(L"song.wav")).file);
}

}  // namespace
}  // namespace velmora
