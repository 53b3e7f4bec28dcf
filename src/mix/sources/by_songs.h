#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mix/sources/by_list.h"

namespace velmora {

// A mix with what it takes to make it again: its seeds, and the user's edits since.
class BySongs final : public ByList {
 public:
  BySongs() = default;
  BySongs(SongSpan seeds, SongSpan songs, std::wstring name, int styleWeight);

  const std::wstring& name() const { return name_; }
  int styleWeight() const { return styleWeight_; }
  const Songs& seeds() const { return seeds_; }
  const Songs& moreLike() const { return moreLike_; }
  const Songs& lessLike() const { return lessLike_; }
  const Songs& excluded() const { return excluded_; }

  bool isSeed(const Song& song) const { return contains(seeds_, &song); }
  bool isMoreLike(const Song& song) const { return contains(moreLike_, &song); }

  // The next remix applies these. The last two take back a "more like".
  void addSeed(Song& song) { seeds_.push_back(&song); }
  void addMoreLike(Song& song) { moreLike_.push_back(&song); }
  void addLessLike(Song& song);
  void addExcluded(Song& song);

  bool genreRemoved(const Genre& genre) override { return eraseFirst(genreNames_, genre.name()); }
  void songRemoved(const Song& song) override;
  std::unique_ptr<MixSource> clone() const override { return std::make_unique<BySongs>(*this); }
  MixSourceKind getKind() const override { return MixSourceKind::bySongs; }
  void renameName(std::wstring_view from, std::wstring_view to) override;
  bool forgetName(std::wstring_view name) override;

  // The record names songs by their position in the library. Reading throws on an unknown version
  // or a damaged record, and leaves the song lists empty until resolve().
  void write(DataOutput& out, const Library& library) const;
  void read(DataInput& in);
  static std::unique_ptr<BySongs> readNew(DataInput& in);
  // Only while the library is being loaded. Throws for a position that it does not have.
  void resolve(const Library& library) override;

 private:
  // The songs, then the four optional lists in the order of their flag bits.
  static constexpr std::size_t kListCount = 5;
  template <class Self>
  static auto listsOf(Self& mix) {
    return std::array{&mix.songs_, &mix.seeds_, &mix.moreLike_, &mix.lessLike_, &mix.excluded_};
  }

  std::wstring name_;
  std::vector<std::wstring> genreNames_;
  Songs seeds_;
  Songs moreLike_;
  Songs lessLike_;
  Songs excluded_;
  int styleWeight_ = 0;
  std::array<std::vector<std::int32_t>, kListCount> unresolved_;
};

}  // namespace velmora
