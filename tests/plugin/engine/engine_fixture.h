#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "plugin/engine/decoder/host_audio_decoder.h"
#include "plugin/engine/plugin_engine.h"
#include "raw_decoder.h"
#include "support/library_builder.h"
#include "support/scoped_handlers.h"
#include "support/temp_dir.h"

namespace velmora {

// An engine on a cache in a folder of its own. Songs are named by one word: "a" is C:\Music\a.mp3.
class EngineFixture : public testing::Test {
 protected:
  EngineFixture() {
    registerFileTypeHandler(handler);
    start();
  }

  static std::wstring pathOf(std::wstring_view name) {
    return L"C:\\Music\\" + std::wstring(name) + L".mp3";
  }
  static std::vector<std::wstring> pathsOf(std::initializer_list<std::wstring_view> names) {
    std::vector<std::wstring> paths;
    for (const auto name : names) paths.push_back(pathOf(name));
    return paths;
  }
  static ItemRecords recordsNamed(std::initializer_list<std::string> names) {
    ItemRecords records;
    for (const auto& name : names) {
      records.append().filename = newRecordText("C:\\Music\\" + name + ".mp3");
    }
    return records;
  }
  static std::vector<std::string> titlesOf(const ItemRecords& records) {
    std::vector<std::string> titles;
    for (const ItemRecord& record : records) titles.emplace_back(record.title);
    return titles;
  }

  static void writeCache(const std::wstring& path, const std::vector<SongSpec>& songs) {
    Library library;
    for (SongSpec song : songs) {
      if (song.path.empty()) song.path = pathOf(song.title);
      addSong(library, song);
    }
    ASSERT_TRUE(library.save(path));
  }

  void start() {
    engine.reset();
    engine = std::make_unique<PluginEngine>(
        cachePath, [this](std::wstring_view text, EngineStatus status) { onStatus(text, status); },
        importPath, runThread);
  }
  void startWith(const std::vector<SongSpec>& songs) {
    engine.reset();
    writeCache(cachePath, songs);
    start();
  }
  // What the engine leaves behind when it quits.
  std::unique_ptr<Library> quitAndLoad() {
    engine.reset();
    return Library::load(cachePath);
  }

  TempDir folder;
  std::wstring cachePath = folder.path(L"default.zblib");
  std::wstring importPath = folder.path(L"other.zblib");
  RawDecoder decoder;
  HostAudioDecoder handler{[this](DecoderKind) { return &decoder; }};
  ScopedHandlers handlers;
  StatusCallback onStatus = [](std::wstring_view, EngineStatus) {};
  RunThread runThread = RunThread::own;  // for the next start()
  std::unique_ptr<EngineInterface> engine;
};

}  // namespace velmora
