#pragma once

#include <string_view>
#include <utility>

#include "mix/sources/mix_source.h"

namespace velmora {

// A list of songs with a title.
class ByList : public MixSource {
 public:
  ByList() = default;
  explicit ByList(SongSpan songs, std::wstring title = {})
      : title_(std::move(title)), songs_(songs.begin(), songs.end()) {}

  const Songs& songs() const { return songs_; }
  void setSongs(Songs songs) { songs_ = std::move(songs); }

  Songs getSongs(const SongSink&) final { return songs_; }
  std::wstring getDescription() const final { return title_; }
  void songRemoved(const Song& song) override { std::erase(songs_, &song); }
  std::unique_ptr<MixSource> clone() const override { return std::make_unique<ByList>(*this); }
  MixSourceKind getKind() const override { return MixSourceKind::byList; }

  // Turns the positions read from a record into songs.
  virtual void resolve(const Library&) {}
  virtual void renameName(std::wstring_view /*from*/, std::wstring_view /*to*/) {}
  // True when that was the source's name.
  virtual bool forgetName(std::wstring_view) { return false; }

 protected:
  std::wstring title_;
  Songs songs_;
};

}  // namespace velmora
