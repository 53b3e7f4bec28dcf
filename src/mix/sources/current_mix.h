#pragma once

#include <memory>
#include <utility>

#include "mix/sources/by_songs.h"

namespace velmora {

// The last remembered mix, kept free of the records that leave the library. Use it from one thread,
// inside a scope of the library's guard; the library must outlive it.
class CurrentMix final : private RemovalObserver {
 public:
  explicit CurrentMix(const Library& library) : subscription_(library.removalObservers(), *this) {}

  // Null until a mix is remembered.
  BySongs* get() const { return mix_.get(); }

  void setCurrentMix(std::unique_ptr<BySongs> mix) { mix_ = std::move(mix); }
  void rememberMix(SongSpan seeds, SongSpan songs, int styleWeight) {
    setCurrentMix(std::make_unique<BySongs>(seeds, songs, L"", styleWeight));
  }

 private:
  // A mix refers to no artist and no album.
  void genreRemoved(const Genre& genre) override {
    if (mix_) mix_->genreRemoved(genre);
  }
  void songRemoved(const Song& song) override {
    if (mix_) mix_->songRemoved(song);
  }

  std::unique_ptr<BySongs> mix_;
  RemovalSubscription subscription_;
};

}  // namespace velmora
