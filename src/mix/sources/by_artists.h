/*
 * Keeps the artists that a request named apart from those whose songs are used, since the two may
 * differ. Songs, albums and the description all go by the used ones.
 */
#pragma once

#include <utility>
#include <vector>

#include "mix/sources/mix_source.h"
#include "mix/sources/source_texts.h"

namespace velmora {

class ByArtists final : public MixSource {
 public:
  // `named` are those of the request; the songs come from `used`.
  ByArtists(std::vector<Artist*> named, std::vector<Artist*> used, bool plural = false)
      : named_(std::move(named)), used_(std::move(used)), plural_(plural) {}

  bool isNamed(const Artist& artist) const { return contains(named_, &artist); }
  bool isUsed(const Artist& artist) const { return contains(used_, &artist); }
  // Each once, in the library's order.
  std::vector<Album*> getAlbums(const SongSink& sink, const Library& library) const;

  Songs getSongs(const SongSink& sink) override;
  std::wstring getDescription() const override;
  void artistRemoved(const Artist& artist) override;
  std::unique_ptr<MixSource> clone() const override { return std::make_unique<ByArtists>(*this); }
  MixSourceKind getKind() const override { return MixSourceKind::byArtists; }

 private:
  // Serves isNamed() alone, and has no effect on which songs are listed.
  std::vector<Artist*> named_;
  std::vector<Artist*> used_;
  // Chooses between two wordings, and makes no difference when exactly one artist is used.
  bool plural_;
  // Counts from the latest getSongs(), for getDescription().
  SongTally tally_;
};

}  // namespace velmora
