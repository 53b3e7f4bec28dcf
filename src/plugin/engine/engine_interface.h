#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/engine/host_song.h"
#include "plugin/engine/item_record.h"

namespace velmora {

enum class EngineStatus {
  processingStarted = 0,
  songChanged = 3,
  batchDone = 4,
  processingFinished = 5,
  songAdded = 6,
  jobChanged = 100,
  serverUnavailable = 101,
};

// Called on whichever thread has the news, with the song's location or an empty text. The engine
// may hold its locks, so the callback must neither call the engine nor wait for another thread.
using StatusCallback = std::function<void(std::wstring_view text, EngineStatus status)>;

// A song can be mixed when its status is above 0.
enum class SongStatus {
  toBeAnalysed = -3,
  unanalyzable = -2,
  unknown = -1,
  analysed = 1,
  toBeVerified = 2,
  identifiedByName = 3,
};

struct SongCounts {
  int total = 0;
  int analysed = 0;
  int toVerify = 0;      // analysed, with values that nothing has confirmed yet
  int unanalyzable = 0;  // and not analysed
};

// Any other value counts as songs.
enum class MixSeedKind { songs = 0, albums = 1, artists = 2 };

enum class MixStatus {
  made = 1,  // also when the seeds were mixable but nothing fitted
  seedsUnanalyzable = -2,
  seedsNotAnalysed = -3,
};

// The user's mix settings as they are stored. Units: 0 tracks, 1 minutes, 2 megabytes.
struct MixSettings {
  int size = 20;
  int sizeUnit = 0;
  int gap = 0;  // between two songs of one artist
  int gapUnit = 0;
  int styleWeight = 100;
  int variety = 4;
  bool includeSeeds = true;
};

struct MixResult {
  MixStatus status = MixStatus::made;
  ItemRecords records;
};

// The one door from the front end to the library, its processing and the mixes. Songs cross it as
// full paths or as the player's records; a name that finds no song is skipped.
//
// Every operation takes the locks it needs, and none waits for the network or an analysis unless it
// says so. Synchronisation, importData() and startProcessing() belong to one thread at a time; the
// mixes and their edits to one thread, which may be another.
class EngineInterface {
 public:
  // Stops processing, waits for it and saves the library. No other operation may be under way.
  virtual ~EngineInterface() = default;

  // Synchronisation with the player's database: begin, one call for each record, end.
  virtual void beginHostSync() = 0;
  // True when the song is new to the library.
  virtual bool addOrUpdateSong(const HostSong& song) = 0;
  virtual void endHostSync(bool removeUnseen) = 0;
  virtual void removeSong(std::wstring_view path) = 0;
  // Takes over results from the desktop mixer's library, unless forced only when that has changed.
  virtual void importData(bool force, const std::function<bool()>& isAborted) = 0;

  // True when a run is under way, or was: a short one may have reported its end already.
  virtual bool startProcessing(bool lookupsOnly) = 0;
  // With `wait`, for quitting: cuts the analysis and the network short and returns when the worker
  // has ended.
  virtual void stopProcessing(bool wait) = 0;
  virtual bool isProcessing() const = 0;
  virtual bool needsProcessing() const = 0;

  virtual SongStatus getSongStatus(std::wstring_view path) const = 0;
  // The analysis as base64; empty unless the song is analysed.
  virtual std::string getSongAnalysisData(std::wstring_view path) const = 0;
  virtual SongCounts getCounts() const = 0;
  virtual std::wstring getStatusText(std::wstring_view extra, bool detailed) const = 0;
  virtual int getSongCount() const = 0;
  // Songs that wait for a lookup by name.
  virtual int getPendingCount() const = 0;
  virtual int getMixableCount() const = 0;
  // Songs, analysed or not, that are neither confirmed nor unanalyzable.
  virtual int getToVerifyCount() const = 0;

  // With `remember` the mix becomes the current mix.
  virtual MixResult makeMix(MixSeedKind seedKind, std::span<const std::wstring> seeds,
                            const MixSettings& settings, bool remember) = 0;
  // The current mix made again after its edits, with its own style weight; empty without one.
  virtual ItemRecords remix(const MixSettings& settings) = 0;

  // Edits of the current mix. They show at the next remix().
  virtual void replaceArtist(std::span<const ItemRecord> records) = 0;
  virtual void replaceAlbum(std::span<const ItemRecord> records) = 0;
  virtual void replaceSong(std::span<const ItemRecord> records) = 0;
  virtual void moreLikeThis(std::span<const ItemRecord> records) = 0;
  virtual void lessLikeThis(std::span<const ItemRecord> records) = 0;

  virtual ItemRecords getUnanalyzableSongs() = 0;
  virtual ItemRecords getDuplicateSongs() = 0;
  // Gives songs that could not be analysed another chance.
  virtual void resetSongStatus(std::span<const ItemRecord> records) = 0;
  virtual void ignoreDuplicate(std::span<const ItemRecord> records) = 0;

  // The songs' locations in a new order. Mode 0 shuffles; every other mode drops the songs that are
  // not analysed, and mode 2 chains each of the rest to its nearest neighbour.
  virtual std::vector<std::wstring> orderSongs(std::span<const std::wstring> paths, int mode) = 0;
  // For each song, the nearest one that is not among them.
  virtual ItemRecords findSimilarSongs(std::span<const std::wstring> paths, int styleWeight) = 0;

  // Stops processing, waits for it and saves the library.
  virtual void flushLibrary() = 0;
  virtual void setDebug(bool on) = 0;

  // Kept with the library: the number of records in the last complete synchronisation.
  virtual void setHostCountA(int count) = 0;
  virtual void setHostCountB(int count) = 0;
  virtual int getHostCountA() const = 0;
  virtual int getHostCountB() const = 0;
};

}  // namespace velmora
