#include "library/records/album.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "core/streams/data_input.h"
#include "core/text/loose.h"
#include "core/text/no_case.h"
#include "library/fields/storable_text.h"
#include "library/library.h"
#include "library/records/cache_version.h"
#include "library/records/default_names.h"

namespace velmora {
namespace {

template <class Key>
bool songsDifferIn(const std::vector<Song*>& songs, Key key) {
  return std::ranges::adjacent_find(songs, std::not_equal_to(), key) != songs.end();
}

}  // namespace

Album::Album(std::wstring name) : name_(storableText(std::move(name))) {}

std::wstring_view Album::getSortName() const { return skipLeadingArticle(name_); }

bool Album::isMiscellaneous() const { return equalsNoCase(name_, kMiscellaneous); }

int Album::compareTo(std::wstring_view name, std::wstring_view folder, bool byFolder) const {
  const int order = compareNoCase(getSortName(), skipLeadingArticle(name));
  if (order != 0 || !byFolder) return order;
  return songs_.empty() ? 1 : compareNoCase(songs_.front()->folder(), folder);
}

int Album::compare(const Album& a, const Album& b, bool byFolder) {
  if (&a == &b) return 0;
  if (!b.songs_.empty()) return a.compareTo(b.name_, b.songs_.front()->folder(), byFolder);
  const int order = compareNoCase(a.getSortName(), b.getSortName());
  if (order != 0 || !byFolder) return order;
  return !a.songs_.empty() || std::less()(&a, &b) ? -1 : 1;
}

std::vector<Song*> Album::getSongs(const SongSelector* selector) const {
  std::vector<Song*> selected = songs_;
  std::erase_if(selected, [&](const Song* song) { return !isSelected(selector, *song); });
  return selected;
}

void Album::addSong(Song* song) {
  songs_.insert(std::ranges::lower_bound(songs_, song->track, {}, &Song::track), song);
  // Role by role, without gathering them first: an artist who plays two roles is added once.
  for (const ArtistRole role : kArtistRoles) {
    if (Artist* const artist = song->getArtist(role)) artist->addAlbum(this);
  }
}

void Album::removeSong(const Song* song) {
  std::erase(songs_, song);
  for (Artist* artist : song->getArtists()) {
    if (!hasArtist(artist)) artist->removeAlbum(this);
  }
}

void Album::sortSongsByTrack() { std::ranges::stable_sort(songs_, {}, &Song::track); }

bool Album::hasArtist(const Artist* artist) const {
  return hasArtistInRole(artist, ArtistRole::any);
}

bool Album::hasArtistInRole(const Artist* artist, ArtistRole role) const {
  return std::ranges::any_of(songs_,
                             [&](const Song* song) { return song->hasArtistInRole(artist, role); });
}

bool Album::hasGenre(const Genre* genre) const {
  return std::ranges::find(songs_, genre, &Song::genre) != songs_.end();
}

int Album::countArtists() const {
  std::unordered_set<const Artist*> artists;
  for (const Song* song : songs_) artists.insert(song->artist());
  return static_cast<int>(artists.size());
}

Artist* Album::getCommonArtist() const {
  return songs_.empty() || hasMixedArtists() ? nullptr : songs_.front()->artist();
}

bool Album::hasMixedArtists() const { return songsDifferIn(songs_, &Song::artist); }

bool Album::hasMixedGenres() const { return songsDifferIn(songs_, &Song::genre); }

int Album::getHighestTrack() const {
  int highest = 0;
  for (const Song* song : songs_) highest = std::max<int>(highest, song->track);
  return highest;
}

bool Album::isComplete() const {
  return std::ranges::all_of(songs_, [](const Song* song) {
    return song->has(SongFlag::processed | SongFlag::unanalyzable);
  });
}

bool Album::hasAllRecordingIds() const {
  return std::ranges::all_of(songs_,
                             [](const Song* song) { return song->has(SongFlag::hasRecordingId); });
}

std::string Album::getRecordingIdText() const {
  if (songs_.empty() || !hasAllRecordingIds()) return {};
  RecordingId id{};
  for (const Song* song : songs_) {
    for (std::size_t i = 0; i < id.size(); ++i) id[i] ^= song->recordingId[i];
  }
  return formatRecordingId(id);
}

void Album::updateProfile(const Library& library) {
  const std::optional<Profile> profile = library.makeProfile(songs_, kMinimumProfileSongs);
  profile_ = profile ? std::make_unique<Profile>(*profile) : nullptr;
}

std::optional<std::int32_t> Album::read(DataInput& in, int cacheVersion) {
  if (cacheVersion >= since::kArtistAndAlbumFields) readFields(in);
  number = in.readInt();
  std::optional<std::int32_t> oldNumber;
  if (cacheVersion < since::kAlbumPositions) oldNumber = in.readInt();
  name_ = storableText(in.readUTF());
  return oldNumber;
}

void Album::write(DataOutput& out) const {
  writeFields(out);
  out.writeInt(number);
  out.writeUTF(name_);
}

FieldValue Album::readValue(DataInput& in, FieldId id, const SongReadContext* context) {
  if (id == AlbumField::properties.id) return readPropertyMap(in);
  return CustomFieldHolder::readValue(in, id, context);
}

}  // namespace velmora
