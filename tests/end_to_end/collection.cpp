/*
 * Generates the songs that the end-to-end tests play and analyse, and describes them as tracks.
 * Each song is computed from its number alone, so every run yields the same audio. The files are
 * written on the first call of collection(), and later calls return the same list.
 */
#include "end_to_end/collection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <stdexcept>

#include "core/text/encoding.h"
#include "support/signal_builder.h"
#include "support/song_files.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora::standin {
namespace {

constexpr int kRate = 22050;
constexpr int kSeconds = 20;
constexpr std::array kArtists{"Amber Tide", "Birch & Bone", "Cinder Choir", "Dune Radio"};
constexpr std::array kTitles{"Anchor", "Breakwater", "Current", "Drift",  "Ember", "Fernlight",
                             "Glow",   "Hearth",     "Iron",    "Jetsam", "Kiln",  "Lantern"};

// Plucked notes over a drum. Songs grow faster, higher and noisier with their number.
Samples composeSong(int number) {
  // Samples per beat, at 80 beats a minute plus 7 for each number: 16537 for song 0 and 8426 for
  // song 11.
  const int beat = kRate * 60 / (80 + 7 * number);
  // This generator treats seed 0 like seed 1, so without the + 1 the first two songs would share
  // their random numbers.
  std::minstd_rand random(number + 1);
  Samples song;
  while (song.size() < std::size_t{kRate} * kSeconds) {
    // Raises 110 Hz by three semitones per number plus 0 to 11 random ones. Song 0 thus stays
    // between 110 and about 208 Hz.
    const double hz = 110 * std::exp2((3 * number + static_cast<int>(random() % 12)) / 12.0);
    const Samples note =
        mixedSamples({sineSamples(hz, 9000, beat, kRate), sineSamples(60, 7000, beat, kRate),
                      noiseSamples(500 + 600 * number, beat, random())});
    for (int i = 0; i < beat; ++i) {
      // Lets each note fade to about 2 percent, e to the power of -4, by the end of its beat.
      song.push_back(static_cast<std::int16_t>(note[i] * std::exp(-4.0 * i / beat)));
    }
  }
  return song;
}

std::vector<Track> writeCollection(const TempDir& folder) {
  std::vector<Track> tracks;
  const auto add = [&](const std::string& title, int number, const std::string& bytes) {
    const std::wstring path = folder.path(multiByteToWide(title + ".wav"));
    writeFile(path, bytes);
    const std::string artist = kArtists.at(number / 3);
    tracks.push_back({.file = wideToMultiByte(path),
                      .title = title,
                      .artist = artist,
                      .album = artist + (number % 3 == 2 ? " II" : " I"),
                      .seconds = kSeconds});
  };
  for (int number = 0; number < std::ssize(kTitles); ++number) {
    add(kTitles.at(number), number, waveFile(composeSong(number), 1, kRate));
  }
  // The order matters: the header finds the copied song, its copy and the broken file at indexes
  // 11, 12 and 13.
  add("Lantern Again", 11, waveFile(composeSong(11), 1, kRate));
  add("Static", 0, std::string(4000, 'x'));
  return tracks;
}

}  // namespace

const std::vector<Track>& collection() {
  // Declared before the tracks because the files are written into it, and static so that it lasts
  // as long as they do.
  static const TempDir folder;
  static const std::vector<Track> tracks = writeCollection(folder);
  return tracks;
}

const Track& songTitled(const std::string& title) {
  const auto found = std::ranges::find(collection(), title, &Track::title);
  if (found == collection().end()) throw std::runtime_error("There is no song " + title);
  return *found;
}

}  // namespace velmora::standin
