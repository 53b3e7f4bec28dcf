#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "library/fields/custom_field_holder.h"
#include "library/records/mix_item.h"
#include "library/records/profile.h"
#include "library/records/recording_id.h"
#include "library/records/song_selector.h"

namespace velmora {

class Album;
class Genre;

// The serverId of "Various Artists".
inline constexpr std::int32_t kCompilationArtistId = 3799;

enum class ArtistFlag : std::uint32_t {
  unannounced = 0x1,  // The listener has not been told of the artist yet. Never stored.
  hasServerId = 0x8,
  profileFromServer = 0x10,
};

// The custom fields of an artist.
struct ArtistField {
  static constexpr FieldKey<IdList> serverIds{200};
  static constexpr FieldKey<PropertyMap> properties{201};
  // Set only in a library loaded with owner marking, and never stored.
  static constexpr FieldKey<const Library*> owner{202};
};

// What the lookup server said about an artist.
struct ArtistLookup {
  // Zero when never looked up; the id, value and profile are then not stored.
  std::int32_t lookupTime = 0;
  std::int32_t serverId = 0;
  std::int32_t serverValue = 0;
  std::int32_t serverExtra = 0;
  // Valid while Artist::hasServerId().
  RecordingId serverGuid{};
  // Mean analysis values as the server sent them, not yet standardised.
  std::unique_ptr<Profile> serverProfile;
};

class Artist final : public MixItem, public CustomFieldHolder, public ArtistLookup {
 public:
  static constexpr MixItemKind kKind = MixItemKind::artist;

  explicit Artist(std::wstring name = {});

  const Profile* getProfile() const override { return profile_.get(); }
  MixItemKind getKind() const override { return kKind; }

  const std::wstring& name() const { return name_; }
  // The name without its leading article.
  std::wstring_view getSortName() const;
  // The name is "Various Artists", in any case.
  bool isVarious() const { return isVarious_; }
  // Man, woman, group and so on, as the lookup server classes the artist.
  std::int32_t typeCode() const { return serverValue; }
  static bool lessBySortName(const Artist* a, const Artist* b);
  static bool lessBySortNameThenName(const Artist* a, const Artist* b);

  bool has(ArtistFlag flag) const { return (flags_ & static_cast<std::uint32_t>(flag)) != 0; }
  void setFlag(ArtistFlag flag, bool on = true);
  bool hasServerId() const { return has(ArtistFlag::hasServerId); }
  void setHasServerId(bool on) { setFlag(ArtistFlag::hasServerId, on); }
  // The server's guid as text; empty without one.
  std::string getRecordingIdText() const;

  // The albums in which the artist plays any role, by name and folder.
  const std::vector<Album*>& albums() const { return albums_; }
  void addAlbum(Album* album);
  void removeAlbum(const Album* album);
  // Drops the albums in which the artist no longer plays.
  void pruneAlbums();

  // The songs in which the artist plays `artistRole`, album by album.
  std::vector<Song*> getSongs(const SongSelector* selector = nullptr) const;
  // Appends the selected ones of them, and returns how many there are, selected or not.
  int collectSongs(std::vector<Song*>& out, const SongSelector* selector = nullptr) const;
  // Visits them until `visit` answers false.
  void visitSongs(const std::function<bool(Song&)>& visit) const;
  // Their number when the profile was last built.
  std::int32_t songCount() const { return songCount_; }

  // The genres of the artist's songs, in the order first met.
  const std::vector<Genre*>& genres() const { return genres_; }
  void addGenreForSong(const Song& song);
  void removeGenre(const Genre* genre);
  void rebuildGenres();

  // From at least six analysed songs, else from the server's profile.
  void updateProfile(const Library& library, bool withGenres);
  // The raw mean of at least six analysed songs, else the server's.
  std::optional<AnalysisValues> getMeanAnalysis() const;
  // The same as a base64 analysis record, or the empty text.
  std::string getAnalysisText() const;

  void read(DataInput& in, int cacheVersion);
  void write(DataOutput& out) const;

 private:
  friend class AlbumLinker;

  FieldValue readValue(DataInput& in, FieldId id, const SongReadContext* context) override;
  void setName(std::wstring name);
  // From `songs`, which are those of getSongs().
  void rebuildGenres(std::span<Song* const> songs);

  std::unique_ptr<Profile> profile_;
  bool isVarious_ = false;
  std::uint32_t flags_ = 0;
  std::int32_t songCount_ = 0;
  std::wstring name_;
  std::vector<Genre*> genres_;
  std::vector<Album*> albums_;
};

}  // namespace velmora
