/*
 * Copies what a file's tags say into a song and reports whether anything changed.
 * Library::readSongTags() uses the tags it is given or opens the file's own, and
 * TagTransfer::run() then takes the values group by group, through library calls where artists,
 * albums or genres are involved. The steps share changed_, and their order matters: it decides
 * which changes ask for a lookup and where a new song lands in its album.
 */
#include <utility>

#include "core/streams/data_output.h"
#include "library/library.h"
#include "library/records/default_names.h"
#include "library/scan/tag_names.h"
#include "library/tags/handler_registry.h"

namespace velmora {
namespace {

constexpr int kLastTwoDigitYear = 98;

// Carries the values of one set of tags over to a song, and notes whether any was new to it.
class TagTransfer {
 public:
  TagTransfer(Library& library, Song& song, const TagSource& tags, ListenerArg arg)
      : library_(library), song_(song), tags_(tags), arg_(arg) {}

  bool run() {
    takeTitle();
    takeNumbers();
    takeGroups();
    takeContributors();
    takeStoredResults();
    // After the stored results, so that an analysis found in the tags spares the lookup, and
    // before the details, so that new lyrics or gains alone do not ask for one.
    if (changed_ && !song_.isAnalysed()) song_.setFlag(SongFlag::needsLookup);
    takeDetails();
    return changed_;
  }

 private:
  void takeTitle() {
    std::wstring title = tags_.getTitle();
    song_.setFlag(SongFlag::noTitleTag, title.empty());
    if (!wouldChangeTitle(song_, title)) return;
    song_.setTitle(title.empty() ? titleFromFileName(song_.fileName()) : std::move(title));
    changed_ = true;
  }

  // Before the album, so that a new song enters it at its place.
  void takeNumbers() {
    const int year = tags_.getYear();
    // A year of 85 becomes 1985, while 0 and 2004 stay as they are.
    take(song_.year, year >= 1 && year <= kLastTwoDigitYear ? 1900 + year : year);
    // A song already in an album has to move to its new place there; a new song has no album yet.
    if (take(song_.track, tags_.getTrackNumber()) && song_.album()) {
      song_.album()->sortSongsByTrack();
    }
    take(song_.seconds, tags_.getDurationSeconds());
    // A bitrate of 192000 is kept as 192.
    take(song_.bitrate, tags_.getBitrate() / 1000);
    takeFlag(SongFlag::vbr, tags_.isVbr());
  }

  void takeGroups() {
    const std::wstring artist = tags_.getArtist();
    const std::wstring album = tags_.getAlbum();
    const std::wstring genre = tags_.getGenre();
    song_.setFlag(SongFlag::noArtistTag, artist.empty());
    song_.setFlag(SongFlag::noGenreTag, genre.empty());

    // Set first, so that the song already has its artist when getOrAddAlbum() is handed it.
    takeArtist(ArtistRole::main, nameOr(artist, kVariousArtists));
    changed_ |= library_.setSongAlbum(
        song_, library_.getOrAddAlbum(nameOr(album, kMiscellaneous), song_, arg_), arg_);
    changed_ |= library_.setSongGenre(
        song_, library_.getOrAddGenre(nameOr(genre, kMiscellaneous), arg_), arg_);
  }

  void takeContributors() {
    takeArtist(ArtistRole::composer, tags_.getComposer());
    takeArtist(ArtistRole::lyricist, tags_.getLyricist());
    takeArtist(ArtistRole::conductor, tags_.getConductor());
    takeArtist(ArtistRole::orchestra, tags_.getOrchestra());
  }

  void takeStoredResults() {
    // An analysed song keeps its results. The analysis is loaded before the fingerprint, since
    // loadFingerprintFromTag() refuses a song that is not analysed.
    if (song_.isAnalysed() || !song_.loadAnalysisFromTag(tags_)) return;
    if (!song_.fingerprint()) song_.loadFingerprintFromTag(tags_);
    changed_ = true;
  }

  void takeDetails() {
    takeFlag(SongFlag::hasLyrics, !tags_.getLyrics().empty());
    takeFlag(SongFlag::hasImage, tags_.hasImage());
    takeFlag(SongFlag::drmProtected, tags_.isProtected());
    takeFlag(SongFlag::keepTags, tags_.isReadOnly());
    takeText(SongField::publisher, tags_.getPublisher());
    takeText(SongField::partOfSet, tags_.getPartOfSet());
    takeGain(SongField::trackGain, tags_.getTrackGain());
    takeGain(SongField::trackPeak, tags_.getTrackPeak());
    takeGain(SongField::albumGain, tags_.getAlbumGain());
    takeGain(SongField::albumPeak, tags_.getAlbumPeak());
  }

  void takeArtist(ArtistRole role, std::wstring_view name) {
    // An empty name is passed on as null, meaning no artist in that role.
    Artist* artist = name.empty() ? nullptr : &library_.getOrAddArtist(name, arg_);
    changed_ |= library_.setSongArtist(song_, role, artist, arg_);
  }

  template <class Number>
  bool take(Number& member, int value) {
    // Compared after narrowing: in 16 unsigned bits 70000 becomes 4464 at each reading, so an
    // unchanged tag is not taken for a change again.
    const auto narrowed = static_cast<Number>(value);
    const bool differs = std::exchange(member, narrowed) != narrowed;
    changed_ |= differs;
    return differs;
  }

  void takeFlag(SongFlag flag, bool on) {
    changed_ |= song_.has(flag) != on;
    song_.setFlag(flag, on);
  }

  void takeText(FieldKey<std::wstring> field, std::wstring text) {
    changed_ |= song_.getField(field) != fitToStreamText(text);
    song_.setField(field, std::move(text));
  }

  // Tags give zero for a gain or peak that they lack.
  void takeGain(FieldKey<double> field, double value) {
    changed_ |= song_.getField(field) != value;
    song_.setOrRemoveField(field, value != 0 ? std::optional(value) : std::nullopt);
  }

  Library& library_;
  Song& song_;
  const TagSource& tags_;
  ListenerArg arg_;
  bool changed_ = false;
};

}  // namespace

bool Library::readSongTags(std::wstring_view path, Song& song, const TagSource* tags,
                           ListenerArg arg, bool quickOpen) {
  // Keeps a reader opened here alive until the transfer is over, as the tags pointer does not own
  // it.
  std::unique_ptr<TagReader> opened;
  if (!tags) {
    opened = openTagsForFile(path, quickOpen);
    if (!opened) return false;
    tags = opened.get();
  }
  const bool changed = TagTransfer(*this, song, *tags, arg).run();
  if (changed) markDirty();
  return changed;
}

}  // namespace velmora
