// The analysis values and the fingerprint that a song file carries. The input is the one, a line
// feed, and the other.

#include "fuzz/fuzz_target.h"
#include "fuzz/targets/library_use.h"
#include "support/library_builder.h"

namespace velmora {
namespace {

class CarriedData final : public TagSource {
 public:
  // Without a line feed, find returns npos and the minimum turns that into the full length, so the
  // whole input is analysis data.
  CarriedData(std::string_view both, bool separator)
      : both_(both), end_(std::min(both.find('\n'), both.size())), separator_(separator) {}

  StoredData getAnalysisData() const override { return {both_.substr(0, end_), separator_}; }
  StoredData getFingerprintData() const override {
    // For "ab\ncd" end_ is 2 and this gives "cd". For "ab" end_ is also 2, and the minimum keeps
    // the start at 2, which gives an empty text; a start of 3 would make substr throw.
    return {both_.substr(std::min(end_ + 1, both_.size())), separator_};
  }

 private:
  // A view, not a copy: the text must live as long as this object is read.
  std::string_view both_;
  std::size_t end_;
  bool separator_;
};

// Joins the two texts in the order in which CarriedData splits them.
std::string carriedDataOf(const Song& song, bool separator) {
  return song.makeAnalysisTagData(separator) + '\n' + song.makeFingerprintTagData(separator);
}

// The analysis alone decides. A fingerprint that cannot be read does not make the data count as
// refused.
bool learn(Song& song, const CarriedData& data) {
  if (!song.loadAnalysisFromTag(data)) return false;
  song.loadFingerprintFromTag(data);
  return true;
}

void runTagData(std::string_view input) {
  for (const bool separator : {true, false}) {
    Library library;
    Song& song = addSong(library);
    if (!learn(song, {input, separator})) continue;

    Song& copy = addSong(library, {.title = L"Copy"});
    // The temporary text lives until the end of this full expression, which is long enough for the
    // view that CarriedData holds.
    require(learn(copy, {carriedDataOf(song, separator), separator}), "our own data is refused");
    require(copy.analysis == song.analysis, "the values change on their way through a tag");
    // Both sides are written out with the same setting, whichever separator the round uses, so the
    // texts can differ only through the fingerprint.
    require(copy.makeFingerprintTagData(true) == song.makeFingerprintTagData(true),
            "the fingerprint changes on its way through a tag");

    addSong(library, generateSongs(1)[0]);
    library.updateStatistics();
    mixEveryWay(library);
  }
}

Seeds tagDataSeeds() {
  Seeds seeds;
  // A song on an album of several also carries the album's values.
  for (const int songs : {1, 10}) {
    const auto library = generateLibrary(songs);
    for (const bool separator : {true, false}) {
      seeds.push_back(carriedDataOf(*library->songs()[0], separator));
    }
  }
  return seeds;
}

}  // namespace

const FuzzTarget kTagDataTarget = {"tag_data", runTagData, tagDataSeeds, 2048};

}  // namespace velmora
