#pragma once

#include <memory>
#include <string>

#include "library/library.h"
#include "mix/song_lists.h"

namespace velmora {

// Chooses what it wants of a mix source.
class SongSink {
 public:
  virtual ~SongSink() = default;

  virtual bool acceptAlbum(const Album& album) const = 0;
  virtual bool acceptSong(const Song& song) const = 0;
  virtual const SongSelector* getSelector() const = 0;
};

// Wants everything.
class MixSongSink : public SongSink {
 public:
  bool acceptAlbum(const Album&) const override { return true; }
  bool acceptSong(const Song&) const override { return true; }
  const SongSelector* getSelector() const override { return nullptr; }
};

enum class MixSourceKind { byAlbums = 0, byArtists = 1, byList = 2, bySongs = 3 };

// What a mix was made from, and what it holds. Its records belong to the library.
class MixSource {
 public:
  virtual ~MixSource() = default;

  virtual Songs getSongs(const SongSink& sink) = 0;
  virtual bool isFiltered() const { return false; }
  // Names the source for the user, with what the last getSongs() left out.
  virtual std::wstring getDescription() const = 0;

  // The record is leaving the library. The first answers whether the source named the genre.
  virtual bool genreRemoved(const Genre&) { return false; }
  virtual void artistRemoved(const Artist&) {}
  virtual void albumRemoved(const Album&) {}
  virtual void songRemoved(const Song&) {}

  virtual std::unique_ptr<MixSource> clone() const = 0;
  virtual MixSourceKind getKind() const = 0;
};

}  // namespace velmora
