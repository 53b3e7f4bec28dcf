/*
 * Handles the library's listener, settings, statistics and marks of change. Setters return early
 * when nothing changes; otherwise they bring the affected records or their order up to date and
 * then call markDirty(), which makes isDirty() true until a save catches up. updateStatistics()
 * replaces the figures that makeProfile() measures against and then refreshes the profiles.
 */
#include "library/library.h"

#include <algorithm>

#include "library/now.h"

namespace velmora {
namespace {

// A library with less than this says too little about music at large.
constexpr int kSongsForOwnStatistics = 100;
constexpr std::size_t kGroupsForOwnStatistics = 2;

}  // namespace

Library::Library(LibraryListener* listener) : listener_(listener) {}

Library::~Library() = default;

const LibrarySettings* Library::getListenerSettings() const {
  return listener_ ? listener_->getSettings() : nullptr;
}

const LibrarySettings* Library::getListenerDefaultSettings() const {
  return listener_ ? listener_->getDefaultSettings() : nullptr;
}

void Library::notifyListener(const Song* song, LibraryNotice notice, int value) {
  if (listener_) listener_->notify(*this, song, notice, value);
}

bool Library::reportProgress(ListenerArg arg) {
  // Without a listener nobody can cancel, so the work goes on.
  return !listener_ || listener_->progress(*this, 1, arg);
}

void Library::updateStatistics() {
  std::optional<AnalysisStatistics> own;
  // Both lists need at least two records. If either is too short, or the songs give no statistics,
  // the built-in ones are used.
  if (artists().size() >= kGroupsForOwnStatistics && albums().size() >= kGroupsForOwnStatistics) {
    own = AnalysisStatistics::of(songs(), kSongsForOwnStatistics);
  }
  statistics_ = own.value_or(AnalysisStatistics::builtIn());
  // Has to follow the assignment above, since makeProfile() standardises with statistics_ and
  // would otherwise use the old figures.
  for (Artist* artist : artists()) artist->updateProfile(*this, true);
  for (Album* album : albums()) album->updateProfile(*this);
}

std::optional<Profile> Library::makeProfile(std::span<Song* const> songs, int minimum) const {
  const std::optional<Profile> raw = meanAnalysis(songs, minimum);
  if (!raw) return std::nullopt;
  const Profile profile = statistics_.standardise(*raw);
  if (profile.values == ProfileValues{}) return std::nullopt;
  return profile;
}

bool Library::setAlbumsByFolder(bool byFolder) {
  if (byFolder == albumsByFolder_) return false;
  albumsByFolder_ = byFolder;
  // The album list is kept in an order that depends on this setting, so changing the flag alone
  // would leave it wrongly sorted.
  albums_.sort(Album::lessByName(byFolder));
  markDirty();
  return true;
}

void Library::setExactArtistNames(bool exact) {
  if (exact == exactArtistNames()) return;
  exactArtistNames_ = exact ? 1 : 0;
  // Sorted after the flag is set, because the setting decides how artist names compare.
  sortArtists();
  markDirty();
}

void Library::setGenreVersion(std::int32_t version) {
  if (version == genreVersion_) return;
  genreVersion_ = version;
  for (Genre* genre : genres()) genre->serverValue1 = genre->serverValue2 = 0;
  for (Artist* artist : artists()) artist->serverValue = artist->serverExtra = 0;
  markDirty();
}

void Library::markDirty(bool needsWork) {
  modificationTime_ = now();
  // isDirty() compares this count with the saved one, so each call makes a library that was just
  // saved dirty again.
  ++changeCount_;
  // Only ever raises the flag: a call without needsWork leaves earlier pending work marked.
  if (needsWork) needsWork_ = true;
}

void Library::touchUpdateTime() { updateTime_ = now(); }

void Library::checkPendingWork() {
  const SongFilter* exclusion = getProcessingFilter(listener_);
  const auto waitsForWork = [&](const Song* song) {
    // Comes first, so a song waiting to be submitted counts even if it is already processed or the
    // exclusion filter matches it.
    if (song->has(SongFlag::submitPending)) return true;
    if (song->has(SongFlag::unanalyzable | SongFlag::processed)) return false;
    // A song that the filter matches is left out of processing. hasConditions() is needed because
    // a filter without conditions matches every song and would leave out the whole library.
    return !(hasConditions(exclusion) && exclusion->matchesChain(this, song));
  };
  if (std::ranges::any_of(songs(), waitsForWork)) needsWork_ = true;
}

}  // namespace velmora
