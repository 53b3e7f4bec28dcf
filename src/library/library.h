#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text_pool.h"
#include "library/collection/library_guard.h"
#include "library/collection/record_list.h"
#include "library/collection/removal_observer.h"
#include "library/collection/song_list.h"
#include "library/collection/statistics.h"
#include "library/fields/view_field_holder.h"
#include "library/filters/song_filter.h"
#include "library/library_listener.h"
#include "library/library_options.h"
#include "library/records/album.h"
#include "library/records/artist.h"
#include "library/records/genre.h"
#include "library/records/song.h"
#include "library/write_back/write_back.h"

namespace velmora {

// The user's collection: it owns every song, artist, album, genre and song filter, and keeps them
// in a cache file between runs.
//
// Only saving and the write-back take the guard by themselves. Every other caller that shares a
// library between threads holds reading() to look at it or at its records, and writing() to change
// them.
class Library final : public ViewFieldHolder {
 public:
  explicit Library(LibraryListener* listener = nullptr);
  ~Library() override;

  LibraryGuard::ReadScope reading() const { return LibraryGuard::ReadScope(guard_); }
  LibraryGuard::WriteScope writing() { return LibraryGuard::WriteScope(guard_); }

  // --- Who hears of changes ---

  LibraryListener* listener() const { return listener_; }
  const LibrarySettings* getListenerSettings() const;
  const LibrarySettings* getListenerDefaultSettings() const;
  void notifyListener(const Song* song, LibraryNotice notice, int value = 0);
  RemovalObservers& removalObservers() const { return removalObservers_; }

  // --- The records ---

  // In lessByLocation order.
  const std::vector<Song*>& songs() const { return songs_.inOrder(); }
  // By name, compared loosely.
  const std::vector<Artist*>& artists() const { return artists_.all(); }
  // In Album::compare order.
  const std::vector<Album*>& albums() const { return albums_.all(); }
  // In the order of their creation.
  const std::vector<Genre*>& genres() const { return genres_.all(); }
  // Stored with the library, but no song refers to them and no lookup finds them.
  const std::vector<Artist*>& extraArtists() const { return extraArtists_.all(); }
  const std::vector<SongFilter*>& filters() const { return filters_.all(); }
  const std::vector<LibraryFolder>& folders() const { return folders_; }

  // Positions in those lists, or -1.
  int indexOfSong(const Song* song) const { return songs_.indexOf(song); }
  int indexOfArtist(const Artist* artist) const { return artists_.indexOf(artist); }
  int indexOfAlbum(const Album* album) const { return albums_.indexOf(album); }

  // The record at a position, for the readers of the cache file. They throw once it is loaded, and
  // for a position outside the list.
  Genre& getGenre(std::int32_t position) const;
  Artist& getArtist(std::int32_t position) const;
  Album& getAlbum(std::int32_t position) const;
  Song& getSong(std::int32_t position) const;

  // --- Lookups; null when there is no such record ---

  // Ignoring the case of A to Z and a separator at the folder's end; a slash counts as a backslash.
  Song* findSong(std::wstring_view folder, std::wstring_view fileName) const;
  Song* findSongByPath(std::wstring_view path) const;
  Song* findSongByRecordingId(const RecordingId& id) const;
  // Loosely, unless artist names are exact.
  Artist* findArtistByName(std::wstring_view name) const;
  // Ignoring case.
  Genre* findGenreByName(std::wstring_view name) const;
  SongFilter* findFilterByName(std::wstring_view name) const;
  // By the first `length` characters of `text`, with case.
  SongFilter* findFilterByName(std::wstring_view text, std::size_t length) const;

  // These two prefer a processed song, and look into the archive too, loading it if need be.
  Song* findSongByFingerprint(const Song* skip, const Fingerprint& print,
                              ListenerArg arg = 0) const;
  // By loosely equal title and a length that differs by less than ten seconds.
  Song* findSongByName(std::wstring_view artistName, std::wstring_view title, int seconds,
                       ListenerArg arg = 0) const;

  // The songs that share a recording, group after group. Renews every song's `duplicate` flag.
  std::vector<Song*> findDuplicates(ListenerArg arg = 0);
  // In songLess order.
  std::vector<Song*> getUnanalyzableSongs(bool skipAnalysed = false) const;

  // --- Additions ---

  // Adds a song file, or every song file below a folder. True when a song was created.
  bool addPath(std::wstring_view path, const AddOptions& options = {});
  bool scanFolder(std::wstring_view folder, const AddOptions& options = {});
  bool addSongFile(std::wstring_view folder, std::wstring_view fileName, std::wstring_view path,
                   const AddOptions& options = {});
  void appendSongs(std::span<Song* const> newSongs) { songs_.list(newSongs); }

  Artist& getOrAddArtist(std::wstring_view name, ListenerArg arg = 0);
  // A new album has no songs yet: the caller gives it `firstSong`.
  Album& getOrAddAlbum(std::wstring_view name, const Song& firstSong, ListenerArg arg = 0);
  Genre& getOrAddGenre(std::wstring_view name, ListenerArg arg = 0);
  SongFilter& addFilter(std::unique_ptr<SongFilter> filter);
  static std::unique_ptr<Album> newAlbum() { return std::make_unique<Album>(); }
  const std::wstring& internString(std::wstring_view text);
  // Keeps the text itself, rather than a copy, when it is new.
  const std::wstring& internString(std::wstring&& text);

  // --- Changes to songs ---

  // Fills the song from `tags` or, without them, from the file at `path`. True when it changed.
  bool readSongTags(std::wstring_view path, Song& song, const TagSource* tags, ListenerArg arg = 0,
                    bool quickOpen = false);

  // These three remove the record that the song leaves when nothing else uses it. True on a change.
  bool setSongArtist(Song& song, ArtistRole role, Artist* artist, ListenerArg arg = 0);
  bool setSongAlbum(Song& song, Album& album, ListenerArg arg = 0);
  bool setSongGenre(Song& song, Genre& genre, ListenerArg arg = 0);

  // A part that is not given stays. False, with a log line, for a stranger or a bad path.
  bool setSongLocation(Song& song, std::optional<std::wstring_view> folder,
                       std::optional<std::wstring_view> fileName);
  bool setSongFullLocation(Song& song, std::wstring_view path);

  // Checks the songs against their files, and removes those that are gone. True on a change.
  bool refresh(bool force, ListenerArg arg = 0);
  // A missing song goes into `missing` or, without that list, is removed at once.
  bool refreshSong(Song& song, std::vector<Song*>* missing, bool force, ListenerArg arg = 0);

  // --- Removals; false for a record that is not in the library ---

  // Takes along the genre, album and artists that only this song used.
  bool removeSong(Song& song, ListenerArg arg = 0);
  // These three refuse a record that a song still uses.
  bool removeGenre(Genre& genre, ListenerArg arg = 0);
  bool removeArtist(Artist& artist, ListenerArg arg = 0);
  bool removeAlbum(Album& album, ListenerArg arg = 0);

  // --- Write-back into song files. These take the guard themselves, and never across the disk. ---

  // False only when a save was needed and failed.
  bool storeSongData(std::wstring_view songPath);
  // Returns for how many of the waiting songs that answered true. Stops when the listener cancels.
  int storePendingSongData(StoreMode mode, ListenerArg arg = 0);

  // --- Statistics and profiles ---

  // Also rebuilds the profile of every artist and album.
  void updateStatistics();
  const AnalysisStatistics& statistics() const { return statistics_; }
  // None when fewer than `minimum` songs are analysed, or the profile would be all zeros.
  std::optional<Profile> makeProfile(std::span<Song* const> songs, int minimum) const;

  // --- Settings ---

  bool albumsByFolder() const { return albumsByFolder_; }
  // True when that is a change.
  bool setAlbumsByFolder(bool byFolder);
  bool exactArtistNames() const { return exactArtistNames_ != 0; }
  void setExactArtistNames(bool exact);
  std::int32_t genreVersion() const { return genreVersion_; }
  // A new version voids what the server said of genres and artists.
  void setGenreVersion(std::int32_t version);

  const SongFilter* viewFilter() const { return viewFilter_.get(); }
  // Marks the songs that fail it as `filteredOut`. Null sets a filter that every song passes. A
  // filter without conditions counts as none: new artists, albums and genres are announced at once.
  void setViewFilter(std::unique_ptr<SongFilter> filter, ListenerArg arg = 0);

  // --- What is still to be done. These need no scope of the guard, but for checkPendingWork(). ---

  void markDirty(bool needsWork = false);
  bool isDirty() const { return changeCount_ != savedChangeCount_; }
  std::int32_t modificationTime() const { return modificationTime_; }
  void touchUpdateTime();
  std::int32_t updateTime() const { return updateTime_; }
  bool needsWork() const { return needsWork_; }
  void setNeedsWork(bool needsWork) { needsWork_ = needsWork; }
  // Sets needsWork() when a song waits for processing; never clears it.
  void checkPendingWork();

  // --- The cache file ---

  // A whole library, or null when the file is missing, damaged or newer than this program.
  static std::unique_ptr<Library> load(std::wstring_view path, const LoadOptions& options = {});
  static std::unique_ptr<Library> loadFromStream(DataInput& in, std::wstring_view path,
                                                 const LoadOptions& options = {});

  const std::wstring& path() const { return path_; }
  void setPath(std::wstring_view path) { path_ = path; }
  bool isSecondary() const { return secondary_; }
  // The session that wrote the file we loaded.
  std::int32_t sessionNumber() const { return sessionNumber_; }

  // Replaces the cache file in one step if the library is dirty; unless forced, not when somebody
  // else has changed that file. True when nothing is left to save. It takes `pipelineLock` and
  // then reads under the guard, so call it outside any scope of the guard.
  bool flush(bool force, ListenerArg arg = 0);
  // Whether the cache file's time differs from that of our last load or save.
  bool checkChangedOnDisk();
  bool changedOnDisk() const { return changedOnDisk_; }

  // Writes a cache file at `path`, all the way to the disk. Takes the guard as flush() does.
  bool save(std::wstring_view path);
  // False for a version older than the present one, which is all that can be written.
  bool writeToStream(DataOutput& out, int version);

  // "archive.zblib" beside the cache file, or null. Only the first call reads the disk; it needs
  // no scope of the guard.
  Library* loadArchive(ListenerArg arg = 0) const;
  void closeArchive();

 private:
  friend class CacheReader;
  friend class CacheWriter;

  int compareArtistNames(std::wstring_view a, std::wstring_view b) const;
  RecordList<Artist>::Position artistPosition(std::wstring_view name) const;
  void sortArtists();
  void tellOfRemoval(Artist& artist, ListenerArg arg);
  void applyViewFilter(Song& song, ListenerArg arg);
  void announce(Genre& genre, ListenerArg arg);
  void announce(Artist& artist, ListenerArg arg);
  void announce(Album& album, ListenerArg arg);
  Album& getOrAddAlbumIn(std::wstring_view folder, std::wstring_view name, ListenerArg arg);
  Song& createSong(std::wstring_view folder, std::wstring_view fileName);
  void describeNewSong(Song& song, const CandidateFile& file, const AddOptions& options);
  bool followMovedFile(Song& song, ListenerArg arg);
  bool reportProgress(ListenerArg arg);
  bool replaceCacheFile(ListenerArg arg);

  mutable LibraryGuard guard_;
  mutable RemovalObservers removalObservers_;
  LibraryListener* listener_;

  // The folders and file names of the songs.
  TextPool names_;
  RecordList<Genre> genres_;
  RecordList<Artist> artists_;
  RecordList<Album> albums_;
  SongList songs_;
  RecordList<SongFilter> filters_;
  std::unique_ptr<SongFilter> viewFilter_;
  AnalysisStatistics statistics_ = AnalysisStatistics::builtIn();

  // Only carried through the cache.
  RecordList<Artist> extraArtists_;
  std::vector<LibraryFolder> folders_;
  LibraryFolder folderDefaults_;

  bool albumsByFolder_ = true;
  std::int32_t exactArtistNames_ = 0;
  std::int32_t genreVersion_ = 0;
  std::int32_t sessionNumber_ = 0;
  bool secondary_ = false;
  bool markOwner_ = false;
  bool loading_ = false;

  // Counted rather than flagged, so that a change made while a save reaches the disk is not lost.
  std::atomic<std::uint32_t> changeCount_ = 0;
  std::atomic<std::uint32_t> savedChangeCount_ = 0;
  std::atomic<bool> needsWork_ = false;
  std::atomic<std::int32_t> modificationTime_ = 0;
  std::atomic<std::int32_t> updateTime_ = 0;

  std::wstring path_;
  std::atomic<std::int32_t> fileTimeOnDisk_ = 0;
  std::atomic<bool> changedOnDisk_ = false;

  mutable std::mutex archiveMutex_;
  mutable bool mayLoadArchive_ = true;
  mutable std::unique_ptr<Library> archive_;
};

}  // namespace velmora
