#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/records/artist_role.h"
#include "library/records/fingerprint.h"
#include "library/records/list_item.h"
#include "library/records/mix_item.h"
#include "library/records/recording_id.h"
#include "library/records/song_field.h"
#include "library/records/song_flag.h"

namespace velmora {

class Album;
class Genre;
class TagSource;

// How far processing has come with a song.
enum class SongState {
  excluded = -1,
  processed = 0,
  analysed = 1,
  analysedButFailed = 2,
  waiting = 3,
  failedForResources = 4,
  unanalyzable = 5,
};

// The values of a song that nothing else in the library depends on. Times are seconds since 1970.
struct SongFacts {
  std::int32_t serverValue = 0;
  // Valid while SongFlag::hasRecordingId is set.
  RecordingId recordingId{};
  std::int32_t size = 0;  // Of the file, in bytes.
  std::int32_t dateAdded = 0;
  std::int32_t lastModified = 0;
  std::int16_t track = 0;  // After a change, see Album::sortSongsByTrack().
  std::int16_t year = 0;
  std::uint16_t seconds = 0;
  std::int16_t bitrate = 0;  // In kbit/s.
};

// One song file of the library. A song in a library always has an artist, an album and a genre.
class Song : public SongRef, public ListItem, public CustomFieldHolder, public SongFacts {
 public:
  static constexpr MixItemKind kKind = MixItemKind::song;

  Song();

  // The album's profile, else the artist's unless that is "Various Artists".
  const Profile* getProfile() const final;
  MixItemKind getKind() const final { return kKind; }
  bool isAnalysed() const final { return has(SongFlag::analysed); }
  SongOrigin getOrigin() const final { return SongOrigin::library; }
  Song* getSong() final { return this; }

  // Whether any of `flags` is set.
  bool has(SongFlag flags) const { return (flags_ & bitsOf(flags)) != 0; }
  void setFlag(SongFlag flags, bool on = true);
  void clearFlag(SongFlag flags) { setFlag(flags, false); }
  std::uint32_t flagBits() const { return flags_; }
  SongState getState() const;

  const std::wstring& title() const { return title_; }
  // Cuts a title that is too long to be stored.
  void setTitle(std::wstring title);
  // The title without its leading article.
  std::wstring_view getSortTitle() const;

  // A disk path or a web address. Library::setSongLocation() changes it.
  const std::wstring& folder() const { return *folder_; }
  const std::wstring& fileName() const { return *fileName_; }
  // Folder and file name, joined.
  std::wstring getLocation() const;
  bool isUrl() const;

  Artist* artist() const { return artist_; }
  Album* album() const { return album_; }
  Genre* genre() const { return genre_; }
  // Leaves the old album's song list and enters the new one's.
  void setAlbum(Album* album);

  // Null when nobody plays `role`, and for ArtistRole::any.
  Artist* getArtist(ArtistRole role) const;
  // Everyone with a role, each once.
  std::vector<Artist*> getArtists() const;
  bool hasArtist(const Artist* artist) const;
  bool hasArtistInRole(const Artist* artist, ArtistRole role) const;

  const Fingerprint* fingerprint() const { return fingerprint_.get(); }
  void setFingerprint(const Fingerprint& fingerprint);
  void clearFingerprint();
  // Starts fetching what isSameRecording() reads, so that a walk over songs that lie scattered
  // in memory waits for many at once.
  void prefetchForRecording() const {
    __builtin_prefetch(&printKeys_);
    __builtin_prefetch(&fingerprint_);
  }
  bool isSameRecording(const Fingerprint& print) const {
    return fingerprint_ && Fingerprint::keysMatch(printKeys_, print.keys) &&
           fingerprint_->isSimilar(print);
  }

  // No digest removes the field.
  void setFileDigest(const std::optional<Sha1Digest>& digest);
  void setAudioDigest(const std::optional<Sha1Digest>& digest);
  void clearDigests();
  void markPlayedNow();

  // Empty without a recording id.
  std::string getRecordingIdText() const;

  // The analysis values as base64 text; empty unless the song is analysed.
  std::string getAnalysisText() const;
  // What goes into the file's tag: a description, a zero byte if `withSeparator`, then base64 text.
  // Empty when the song has no such data.
  std::string makeAnalysisTagData(bool withSeparator) const;
  std::string makeFingerprintTagData(bool withSeparator) const;
  // True when the song took the values. One that is analysed and has a fingerprint keeps its own.
  bool loadAnalysisFromTag(const TagSource& tags);
  // True when the song, which must be analysed, took the fingerprint. It then counts as processed.
  bool loadFingerprintFromTag(const TagSource& tags);

  // The record in the cache file. Reading throws on damage. It leaves null whichever of artist,
  // album and genre the record does not name, and leaves to AlbumLinker entering the song into its
  // album.
  void read(DataInput& in, const SongReadContext& context);
  void write(DataOutput& out, const SongWriteContext& context) const;
  // Starts on what write() will look up and read, for a writer that is a few songs behind. The
  // names are best asked for before that.
  void prepareWriting(const SongWriteContext& context) const;
  [[gnu::always_inline]] void prefetchNames() const {
    __builtin_prefetch(folder_);
    __builtin_prefetch(fileName_);
  }

 private:
  // These keep the location index, the artists' lists and the genres' counts in step.
  friend class CacheReader;
  friend class Library;
  friend class SongList;
  void setArtist(ArtistRole role, Artist* artist);
  void setGenre(Genre* genre);

  FieldValue readValue(DataInput& in, FieldId id, const SongReadContext* context) final;
  bool shouldWriteValue(FieldId id, const FieldValue& value) const final;
  void writeValue(DataOutput& out, const FieldValue& value,
                  const SongWriteContext* context) const final;

  std::uint32_t flags_ = 0;
  // A copy of the fingerprint's, so that a search need not fetch the prints that it passes over.
  Fingerprint::Keys printKeys_{};
  Album* album_ = nullptr;
  Artist* artist_ = nullptr;
  Genre* genre_ = nullptr;
  std::unique_ptr<Fingerprint> fingerprint_;
  // In the library's name pool.
  const std::wstring* folder_;
  const std::wstring* fileName_;
  std::wstring title_;
};

}  // namespace velmora
