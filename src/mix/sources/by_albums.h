/*
 * Holds albums rather than songs, so each getSongs() reads their current songs.
 */
#pragma once

#include <utility>
#include <vector>

#include "mix/sources/mix_source.h"
#include "mix/sources/source_texts.h"

namespace velmora {

class ByAlbums final : public MixSource {
 public:
  explicit ByAlbums(std::vector<Album*> albums) : albums_(std::move(albums)) {}

  Songs getSongs(const SongSink& sink) override;
  std::wstring getDescription() const override;
  void albumRemoved(const Album& album) override { std::erase(albums_, &album); }
  std::unique_ptr<MixSource> clone() const override { return std::make_unique<ByAlbums>(*this); }
  MixSourceKind getKind() const override { return MixSourceKind::byAlbums; }

 private:
  // Plain pointers: albumRemoved() has to be called for an album that goes, or one would dangle.
  std::vector<Album*> albums_;
  // Set by getSongs() and read by getDescription(), so the description reflects the latest
  // listing.
  SongTally tally_;
};

}  // namespace velmora
