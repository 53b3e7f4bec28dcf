/*
 * Places songs that match a condition into a growing mix at intervals, by acting as a rejector
 * that turns no candidate away. The spice holds the settings that init reads, and install gives a
 * state its own inserter, which counts the interval for that state alone. When a candidate comes
 * up, the inserter measures how far the mix has grown since the last insertion, and if that is
 * enough it adds a matching song that was not used lately.
 */
#include "mix/recipes/rejectors/bumper_spice.h"

#include "core/text/numbers.h"

namespace velmora {

// Rejects nothing: being asked is its chance to insert.
class BumperSpice::BumperInserter final : public SongRejector {
 public:
  BumperInserter(const BumperSpice& spice, const Library& library)
      : spice_(spice), library_(library), filter_(&library) {}

  Rejection reject(MixState& state, const Song&) override {
    // With a gap of 3, a mix of three songs gives 3 - 0 and a bumper goes in before the candidate
    // is decided on.
    if (std::ssize(state.accepted()) - lengthAtLastBumper_ < spice_.gap_) return Rejection::none;
    if (Song* bumper = pickAvoiding(latestBumpers(state.accepted()))) {
      state.insert(*bumper);
      // Taken after the insertion, so that the bumper itself does not count toward the next gap.
      // When no bumper is found the old length stays, and the next candidate brings another try.
      lengthAtLastBumper_ = std::ssize(state.accepted());
    }
    return Rejection::none;
  }

  std::wstring_view getName() const override { return L"BumperInserter"; }

 private:
  bool isBumper(const Song& song) {
    filter_.song = &song;
    return filter_.evaluateNumber(*spice_.condition_) != 0;
  }

  Songs latestBumpers(const Songs& mix) {
    Songs latest;
    // Goes from the newest song back. With a restriction of 0 the list stays empty and the same
    // bumper may come up each time.
    for (auto song = mix.rbegin(); song != mix.rend() && std::ssize(latest) < spice_.restrict_;
         ++song) {
      if (isBumper(**song)) latest.push_back(*song);
    }
    return latest;
  }

  Song* pickAvoiding(const Songs& latest) {
    const auto& songs = library_.songs();
    // Searches from the end of the library, so the choice is not random. With a restriction of 1
    // and two matching songs, the picks alternate between them.
    for (std::size_t left = songs.size(); left > 0; --left) {
      Song* const song = songs[left - 1];
      if (!contains(latest, song) && isBumper(*song)) return song;
    }
    return nullptr;
  }

  const BumperSpice& spice_;
  const Library& library_;
  FilterContext filter_;
  std::ptrdiff_t lengthAtLastBumper_ = 0;
};

bool BumperSpice::init(const SpiceElement& element) {
  const auto readCount = [&](std::string_view name, std::string_view subject, int& count) {
    const std::string text = element.attributes.text(name);
    if (isNumber(text, /*digitsOnly=*/true)) {
      count = leadingNumber(text);
    } else if (!text.empty()) {
      element.reportInvalid(subject, text);
    }
  };
  readCount("restrict", "Bumper restriction", restrict_);
  readCount("gap", "Bumper gap", gap_);
  condition_ = element.expression(element.attributes.text("cond"), "Bumper condition");
  // A gap that is absent or not in plain digits stays 0, so it makes the spice unusable just as a
  // missing condition does.
  return gap_ != 0 && condition_;
}

bool BumperSpice::install(const SpiceRun& run, MixState& state, StateRole role) {
  // The songs of a per-seed state are merely pooled and shuffled for the final mix, where bumpers
  // among them would lose their places.
  if (role != StateRole::perSeed) state.addRejector<BumperInserter>(*this, run.library);
  return true;
}

}  // namespace velmora
