/*
 * Keeps a song's flags, names, links and fingerprint consistent as they change. The setters for
 * album and genre also update the record on the other side, so the links must not be assigned
 * around them. The main artist has a member of its own, while the other roles live in custom
 * fields; getArtist() and setArtist() hide that difference from the methods that go through the
 * roles.
 */
#include "library/records/song.h"

#include <algorithm>

#include "core/text/loose.h"
#include "library/fields/storable_text.h"
#include "library/now.h"
#include "library/records/album.h"
#include "library/records/artist.h"
#include "library/records/genre.h"

namespace velmora {
namespace {

const std::wstring& noName() {
  static const std::wstring empty;
  return empty;
}

// The field that holds the artist of a role other than the main one.
std::optional<FieldKey<Artist*>> fieldOfRole(ArtistRole role) {
  switch (role) {
    case ArtistRole::composer: return SongField::composer;
    case ArtistRole::conductor: return SongField::conductor;
    case ArtistRole::orchestra: return SongField::orchestra;
    case ArtistRole::lyricist: return SongField::lyricist;
    default: return std::nullopt;
  }
}

}  // namespace

// Both pointers share one empty string, so folder() and fileName() can dereference them before a
// location is set.
Song::Song() : folder_(&noName()), fileName_(&noName()) {}

const Profile* Song::getProfile() const {
  if (album_ && album_->getProfile()) return album_->getProfile();
  return artist_ && !artist_->isVarious() ? artist_->getProfile() : nullptr;
}

void Song::setFlag(SongFlag flags, bool on) {
  // This bit must agree with fingerprint_, so only setFingerprint() and clearFingerprint() may
  // change it here; a request for it is ignored.
  const std::uint32_t bits = bitsOf(flags) & ~bitsOf(SongFlag::hasFingerprint);
  flags_ = on ? flags_ | bits : flags_ & ~bits;
}

SongState Song::getState() const {
  // The order decides when several flags are set: exclusion hides everything else, and a song that
  // is both analysed and unanalyzable counts as analysedButFailed unless it was processed.
  if (has(SongFlag::excluded)) return SongState::excluded;
  if (isAnalysed()) {
    if (has(SongFlag::processed)) return SongState::processed;
    return has(SongFlag::unanalyzable) ? SongState::analysedButFailed : SongState::analysed;
  }
  if (has(SongFlag::failedForResources)) return SongState::failedForResources;
  return has(SongFlag::unanalyzable) ? SongState::unanalyzable : SongState::waiting;
}

void Song::setTitle(std::wstring title) { title_ = storableText(std::move(title)); }

std::wstring_view Song::getSortTitle() const { return skipLeadingArticle(title_); }

std::wstring Song::getLocation() const {
  // A drive root already ends in the separator: "D:\" and "a.mp3" give "D:\a.mp3".
  if (folder().ends_with(L'\\')) return folder() + fileName();
  return folder() + (isUrl() ? L'/' : L'\\') + fileName();
}

bool Song::isUrl() const {
  return folder().starts_with(L"http://") || folder().starts_with(L"https://");
}

void Song::setAlbum(Album* album) {
  // Without this, setting the same album again would take the song out of its list and enter it
  // anew.
  if (album == album_) return;
  if (album_) album_->removeSong(this);
  album_ = album;
  if (album_) album_->addSong(this);
}

void Song::setGenre(Genre* genre) {
  // These counts are what Genre::isUsed() goes by. Setting the same genre again lowers and raises
  // its count, which leaves it as it was.
  if (genre_) --genre_->songCount_;
  genre_ = genre;
  if (genre_) ++genre_->songCount_;
}

Artist* Song::getArtist(ArtistRole role) const {
  if (role == ArtistRole::main) return artist_;
  const auto field = fieldOfRole(role);
  return field ? getField(*field) : nullptr;
}

void Song::setArtist(ArtistRole role, Artist* artist) {
  if (role == ArtistRole::main) artist_ = artist;
  // The main role has no field, and for ArtistRole::any neither line does anything.
  if (const auto field = fieldOfRole(role)) setField(*field, artist);
}

std::vector<Artist*> Song::getArtists() const {
  std::vector<Artist*> artists;
  for (const ArtistRole role : kArtistRoles) {
    Artist* artist = getArtist(role);
    // Someone who both sings and composes is listed once, at the place of the earlier role in
    // kArtistRoles.
    if (artist && std::ranges::count(artists, artist) == 0) artists.push_back(artist);
  }
  return artists;
}

bool Song::hasArtist(const Artist* artist) const {
  return artist && std::ranges::any_of(kArtistRoles,
                                       [&](ArtistRole role) { return getArtist(role) == artist; });
}

bool Song::hasArtistInRole(const Artist* artist, ArtistRole role) const {
  // ArtistRole::any asks about all roles. With a single role, a null artist matches when nobody
  // plays it; with any, null never matches.
  const bool isOneRole = role == ArtistRole::main || fieldOfRole(role);
  return isOneRole ? getArtist(role) == artist : hasArtist(artist);
}

void Song::setFingerprint(const Fingerprint& fingerprint) {
  fingerprint_ = std::make_unique<Fingerprint>(fingerprint);
  // isSameRecording() compares this copy first and reads the print itself only when the keys
  // match.
  printKeys_ = fingerprint.keys;
  flags_ |= bitsOf(SongFlag::hasFingerprint);
}

void Song::clearFingerprint() {
  fingerprint_.reset();
  // printKeys_ keeps its old keys, which does no harm because isSameRecording() tests fingerprint_
  // before them.
  flags_ &= ~bitsOf(SongFlag::hasFingerprint);
}

void Song::setFileDigest(const std::optional<Sha1Digest>& digest) {
  setOrRemoveField(SongField::fileDigest, digest);
}

void Song::setAudioDigest(const std::optional<Sha1Digest>& digest) {
  setOrRemoveField(SongField::audioDigest, digest);
}

void Song::clearDigests() {
  removeField(SongField::fileDigest);
  removeField(SongField::audioDigest);
}

void Song::markPlayedNow() { setField(SongField::lastPlayed, now()); }

std::string Song::getRecordingIdText() const {
  // The flag decides, not the bytes, since recordingId holds a value even when none was assigned.
  return has(SongFlag::hasRecordingId) ? formatRecordingId(recordingId) : std::string();
}

}  // namespace velmora
