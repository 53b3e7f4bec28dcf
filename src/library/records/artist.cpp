#include "library/records/artist.h"

#include <algorithm>

#include "core/bounded_sort.h"
#include "core/text/no_case.h"
#include "library/fields/storable_text.h"
#include "library/library.h"
#include "library/records/analysis_blob.h"
#include "library/records/default_names.h"
#include "library/records/name_order.h"

namespace velmora {

Artist::Artist(std::wstring name) { setName(std::move(name)); }

void Artist::setName(std::wstring name) {
  name_ = storableText(std::move(name));
  isVarious_ = equalsNoCase(name_, kVariousArtists);
}

std::wstring_view Artist::getSortName() const { return skipLeadingArticle(name_); }

bool Artist::lessBySortName(const Artist* a, const Artist* b) {
  return compareNames(a->getSortName(), b->getSortName()) < 0;
}

bool Artist::lessBySortNameThenName(const Artist* a, const Artist* b) {
  const int order = compareNames(a->getSortName(), b->getSortName());
  return order != 0 ? order < 0 : a->name_ < b->name_;
}

void Artist::setFlag(ArtistFlag flag, bool on) {
  const auto bit = static_cast<std::uint32_t>(flag);
  flags_ = on ? flags_ | bit : flags_ & ~bit;
}

std::string Artist::getRecordingIdText() const {
  return hasServerId() ? formatRecordingId(serverGuid) : std::string();
}

void Artist::addAlbum(Album* album) {
  if (std::ranges::find(albums_, album) != albums_.end()) return;
  albums_.insert(boundedLowerBound(albums_, album, Album::lessByName(true)), album);
}

void Artist::removeAlbum(const Album* album) { std::erase(albums_, album); }

void Artist::pruneAlbums() {
  std::erase_if(albums_, [this](const Album* album) { return !album->hasArtist(this); });
}

void Artist::visitSongs(const std::function<bool(Song&)>& visit) const {
  const ArtistRole role = artistRole;
  for (const Album* album : albums_) {
    for (Song* song : album->songs()) {
      if (song->hasArtistInRole(this, role) && !visit(*song)) return;
    }
  }
}

int Artist::collectSongs(std::vector<Song*>& out, const SongSelector* selector) const {
  int count = 0;
  visitSongs([&](Song& song) {
    ++count;
    if (isSelected(selector, song)) out.push_back(&song);
    return true;
  });
  return count;
}

std::vector<Song*> Artist::getSongs(const SongSelector* selector) const {
  std::vector<Song*> songs;
  collectSongs(songs, selector);
  return songs;
}

void Artist::addGenreForSong(const Song& song) {
  if (!song.genre() || song.has(SongFlag::filteredOut)) return;
  if (std::ranges::find(genres_, song.genre()) == genres_.end()) genres_.push_back(song.genre());
}

void Artist::removeGenre(const Genre* genre) { std::erase(genres_, genre); }

void Artist::rebuildGenres() { rebuildGenres(getSongs()); }

void Artist::rebuildGenres(std::span<Song* const> songs) {
  genres_.clear();
  for (const Song* song : songs) addGenreForSong(*song);
}

void Artist::updateProfile(const Library& library, bool withGenres) {
  const std::vector<Song*> songs = getSongs();
  songCount_ = static_cast<std::int32_t>(songs.size());

  std::optional<Profile> profile = library.makeProfile(songs, kMinimumProfileSongs);
  const bool fromServer = !profile && serverProfile;
  if (fromServer) profile = library.statistics().standardise(*serverProfile);
  profile_ = profile ? std::make_unique<Profile>(*profile) : nullptr;
  setFlag(ArtistFlag::profileFromServer, fromServer);

  if (withGenres) rebuildGenres(songs);
}

std::optional<AnalysisValues> Artist::getMeanAnalysis() const {
  if (auto values = averageAnalysis(getSongs(), kMinimumProfileSongs)) return values;
  if (serverProfile) return toAnalysisValues(serverProfile->values);
  return std::nullopt;
}

std::string Artist::getAnalysisText() const {
  const auto values = getMeanAnalysis();
  return values ? AnalysisBlob{.values = *values}.toBase64() : std::string();
}

}  // namespace velmora
