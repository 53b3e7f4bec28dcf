#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/fields/custom_field_holder.h"
#include "library/records/artist_role.h"
#include "library/records/mix_item.h"
#include "library/records/profile.h"
#include "library/records/song_selector.h"

namespace velmora {

class Genre;

// The custom fields of an album.
struct AlbumField {
  static constexpr FieldKey<PropertyMap> properties{200};
};

class Album : public MixItem, public CustomFieldHolder {
 public:
  static constexpr MixItemKind kKind = MixItemKind::album;

  explicit Album(std::wstring name = {});

  const Profile* getProfile() const final { return profile_.get(); }
  MixItemKind getKind() const final { return kKind; }

  const std::wstring& name() const { return name_; }
  // The name without its leading article.
  std::wstring_view getSortName() const;
  // The name is "Miscellaneous", in any case.
  bool isMiscellaneous() const;

  // By sort name, ignoring case. With `byFolder`, albums of one name are then told apart by the
  // folders of their first songs, and those without songs come last.
  static int compare(const Album& a, const Album& b, bool byFolder);
  // The same against an album of that name whose first song lies in `folder`.
  int compareTo(std::wstring_view name, std::wstring_view folder, bool byFolder) const;
  static auto lessByName(bool byFolder) {
    return [byFolder](const Album* a, const Album* b) { return compare(*a, *b, byFolder) < 0; };
  }

  // By track number. Song::setAlbum() adds and removes them.
  const std::vector<Song*>& songs() const { return songs_; }
  std::vector<Song*> getSongs(const SongSelector* selector) const;
  void addSong(Song* song);
  void removeSong(const Song* song);
  void sortSongsByTrack();

  bool hasArtist(const Artist* artist) const;
  bool hasArtistInRole(const Artist* artist, ArtistRole role) const;
  bool hasGenre(const Genre* genre) const;
  // The number of distinct main artists.
  int countArtists() const;
  // The main artist of every song, or null.
  Artist* getCommonArtist() const;
  bool hasMixedArtists() const;
  bool hasMixedGenres() const;
  // Zero when no song has a track number.
  int getHighestTrack() const;
  // Every song is processed or unanalyzable.
  bool isComplete() const;
  bool hasAllRecordingIds() const;
  // The exclusive or of the songs' recording ids; empty unless every song has one.
  std::string getRecordingIdText() const;

  // From at least six analysed songs.
  void updateProfile(const Library& library);

  // Returns the number by which the songs of the oldest caches refer to the album.
  virtual std::optional<std::int32_t> read(DataInput& in, int cacheVersion);
  virtual void write(DataOutput& out) const;

  // Has no meaning to us; it is only carried through the cache.
  std::int32_t number = 0;
  // The listener has not been told of it yet. Never stored.
  bool unannounced = false;

 private:
  friend class AlbumLinker;

  FieldValue readValue(DataInput& in, FieldId id, const SongReadContext* context) final;

  std::unique_ptr<Profile> profile_;
  std::wstring name_;
  std::vector<Song*> songs_;
};

}  // namespace velmora
