#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "library/library.h"
#include "library/tags/tag_source.h"

namespace velmora {

// A song in a line: `addSong(library, {.title = L"One", .artist = L"Ann", .analysis = level(5)})`.
struct SongSpec {
  std::wstring title = L"Title";
  std::wstring artist = L"Artist";
  std::wstring album = L"Album";
  std::wstring genre = L"Rock";
  // By default C:\Music\<album>\<title>.mp3.
  std::wstring path = {};
  std::wstring composer = {};
  int track = 0;
  int year = 0;
  int seconds = 200;
  int size = 4'000'000;
  int bitrate = 128;
  // Sets the `analysed` flag.
  std::optional<AnalysisValues> analysis = {};
  std::optional<Fingerprint> fingerprint = {};
  SongFlag flags = {};
};

// Describes a song as the host's record of it would.
class SongSpecTags : public TagSource, public TagSourceHolder {
 public:
  static constexpr std::int32_t kFileTime = 1'100'000'000;

  explicit SongSpecTags(SongSpec spec) : spec_(std::move(spec)) {}

  std::wstring getTitle() const override { return spec_.title; }
  std::wstring getArtist() const override { return spec_.artist; }
  std::wstring getAlbum() const override { return spec_.album; }
  std::wstring getGenre() const override { return spec_.genre; }
  std::wstring getComposer() const override { return spec_.composer; }
  int getTrackNumber() const override { return spec_.track; }
  int getYear() const override { return spec_.year; }
  int getDurationSeconds() const override { return spec_.seconds; }
  int getBitrate() const override { return spec_.bitrate * 1000; }

  std::int32_t getFileTime() const override { return kFileTime; }
  std::int32_t getFileSize() const override { return spec_.size; }
  const TagSource& getTagSource() const override { return *this; }

 private:
  SongSpec spec_;
};

// Touches no file. Profiles come with the next Library::updateStatistics().
Song& addSong(Library& library, const SongSpec& spec = {});

// Analysis values that all equal `value`.
AnalysisValues level(int value);

// The same seed gives the same fingerprint; two seeds give two that are not similar.
Fingerprint makeFingerprint(std::uint32_t seed);

// `count` songs that are analysed and processed and have fingerprints: ten to an album, three
// albums to an artist, in twenty genres. The songs of an artist, and more so those of an album,
// sound alike. The same seed gives the same songs on every platform.
std::vector<SongSpec> generateSongs(int count, std::uint32_t seed = 1);

// A library of generateSongs(), with its statistics and profiles.
std::unique_ptr<Library> generateLibrary(int count, std::uint32_t seed = 1);

}  // namespace velmora
