/*
 * Makes songs and whole libraries for tests without any audio files. A seeded Dice supplies all
 * random values; generateSongs() turns them into SongSpecs, addSong() puts a spec into a Library
 * through its tags, and generateLibrary() joins the two and updates the statistics once all songs
 * are in. Results depend on the order of the draws, so a new or moved call to Dice changes
 * everything generated after it.
 */
#include "support/library_builder.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace velmora {
namespace {

constexpr int kSongsPerAlbum = 10;
constexpr int kAlbumsPerArtist = 3;
constexpr int kGenreCount = 20;

// The standard distributions differ between libraries; the engine does not.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  // Both ends are included, and high must not be below low.
  int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }

  // Bell-shaped, with a standard deviation of one.
  double deviation() {
    // Three 10-bit numbers are added. Each averages 511.5, hence 1534.5, and their sum has a
    // standard deviation of about 512. The result stays just within -3 to 3.
    const std::uint32_t bits = engine_();
    const double sum = (bits & 0x3FF) + (bits >> 10 & 0x3FF) + (bits >> 20 & 0x3FF);
    return (sum - 1534.5) / 512;
  }

  std::wstring name() {
    std::wstring text;
    for (int words = between(2, 3); words > 0; --words) {
      text += static_cast<wchar_t>(between('A', 'Z'));
      for (int left = between(3, 6); left > 0; --left) {
        text += static_cast<wchar_t>(between('a', 'z'));
      }
      if (words > 1) text += L' ';
    }
    return text;
  }

  // A point that lies `share` of the usual spread away from `centre`.
  ProfileValues around(ProfileValues centre, double share) {
    for (std::size_t i = 0; i < kAnalysisSize; ++i) {
      centre[i] += deviation() * share * AnalysisStatistics::builtIn().spread[i];
    }
    return centre;
  }

  // Rows of about unit length, and four different semitones of the range that is searched.
  Fingerprint fingerprint() {
    constexpr int kLargestValue = 8970;
    Fingerprint print;
    for (std::int16_t& value : print.values) {
      value = static_cast<std::int16_t>(between(-kLargestValue, kLargestValue));
    }
    for (std::uint8_t& key : print.keys) {
      // The key just written is counted too, so a count above 1 means that another slot already
      // holds it.
      do {
        key = static_cast<std::uint8_t>(between(10, 69));
      } while (std::ranges::count(print.keys, key) > 1);
    }
    print.sortKeys();
    return print;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace

Song& addSong(Library& library, const SongSpec& spec) {
  const std::wstring path =
      spec.path.empty() ? L"C:\\Music\\" + spec.album + L'\\' + spec.title + L".mp3" : spec.path;
  // The tags keep their own copy of the spec.
  const SongSpecTags tags(spec);
  std::vector<Song*> added;
  if (!library.addPath(path, {.metSongs = &added, .hostRecord = &tags})) {
    throw std::runtime_error("The song could not be added");
  }

  Song& song = *added.front();
  song.setFlag(spec.flags);
  if (spec.fingerprint) song.setFingerprint(*spec.fingerprint);
  // This comes after the spec's own flags, so an analysed song loses needsLookup even when the
  // spec asked for it.
  if (spec.analysis) {
    song.analysis = *spec.analysis;
    song.setFlag(SongFlag::analysed);
    song.clearFlag(SongFlag::needsLookup);
  }
  return song;
}

AnalysisValues level(int value) {
  AnalysisValues values;
  values.fill(static_cast<std::int16_t>(value));
  return values;
}

Fingerprint makeFingerprint(std::uint32_t seed) { return Dice(seed).fingerprint(); }

std::vector<SongSpec> generateSongs(int count, std::uint32_t seed) {
  Dice dice(seed);
  std::vector<SongSpec> songs;
  songs.reserve(count);
  // One spec is reused for all songs, so artist and album values carry over until the next group
  // begins.
  SongSpec song{.flags = SongFlag::processed};
  ProfileValues artistSound{};
  ProfileValues albumSound{};

  for (int index = 0; index < count; ++index) {
    // A new artist starts at 0, 30, 60 and so on. Each of these also starts an album, whose sound
    // is drawn around the artist's, so the artist must come first.
    if (index % (kSongsPerAlbum * kAlbumsPerArtist) == 0) {
      song.artist = dice.name();
      song.genre = L"Genre " + std::to_wstring(dice.between(1, kGenreCount));
      artistSound = dice.around(AnalysisStatistics::builtIn().mean, 0.7);
    }
    if (index % kSongsPerAlbum == 0) {
      song.album = dice.name();
      song.year = dice.between(1960, 2005);
      albumSound = dice.around(artistSound, 0.4);
    }
    // Index 27 is track 8 of its artist's third album.
    song.track = index % kSongsPerAlbum + 1;
    song.title = dice.name();
    song.path = L"C:\\Music\\" + song.artist + L'\\' + song.album + L'\\' +
                std::to_wstring(song.track) + L' ' + song.title + L".mp3";
    song.seconds = dice.between(120, 420);
    // A kilobit is 125 bytes: 200 seconds at 128 kbit/s give 3,200,000 bytes.
    song.size = song.seconds * song.bitrate * 125;
    // The shares set how alike songs are: 0.7 between artists, 0.4 between an artist's albums, 0.6
    // between an album's songs.
    song.analysis = toAnalysisValues(dice.around(albumSound, 0.6));
    song.fingerprint = dice.fingerprint();
    songs.push_back(song);
  }
  return songs;
}

std::unique_ptr<Library> generateLibrary(int count, std::uint32_t seed) {
  auto library = std::make_unique<Library>();
  for (const SongSpec& song : generateSongs(count, seed)) addSong(*library, song);
  // Must follow the last addSong(), since profiles only come with this call.
  library->updateStatistics();
  return library;
}

}  // namespace velmora
