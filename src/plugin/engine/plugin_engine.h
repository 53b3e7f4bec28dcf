#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "library/library.h"
#include "mix/sources/current_mix.h"
#include "plugin/engine/engine_interface.h"
#include "plugin/engine/status_relay.h"
#include "processing/pipeline.h"

namespace velmora {

// Where a run of the pipeline works. The plug-in's has a thread of its own; on the caller's, the
// whole run happens inside startProcessing, so that it is over, and has told the engine so, before
// the start returns.
enum class RunThread { own, caller };

// Owns the library, its pipeline and the current mix.
class PluginEngine final : public EngineInterface {
 public:
  // Starts from an empty library when the cache cannot be loaded, having set that file aside.
  PluginEngine(std::wstring_view libraryPath, StatusCallback callback,
               std::wstring importSourcePath = {}, RunThread runThread = RunThread::own);
  ~PluginEngine() override;

  void beginHostSync() override;
  bool addOrUpdateSong(const HostSong& song) override;
  void endHostSync(bool removeUnseen) override;
  void removeSong(std::wstring_view path) override;
  void importData(bool force, const std::function<bool()>& isAborted) override;

  bool startProcessing(bool lookupsOnly) override;
  void stopProcessing(bool wait) override;
  bool isProcessing() const override { return relay_.processing(); }
  bool needsProcessing() const override { return library_->needsWork(); }

  SongStatus getSongStatus(std::wstring_view path) const override;
  std::string getSongAnalysisData(std::wstring_view path) const override;
  SongCounts getCounts() const override;
  std::wstring getStatusText(std::wstring_view extra, bool detailed) const override;
  int getSongCount() const override;
  int getPendingCount() const override;
  int getMixableCount() const override;
  int getToVerifyCount() const override;

  MixResult makeMix(MixSeedKind seedKind, std::span<const std::wstring> seeds,
                    const MixSettings& settings, bool remember) override;
  ItemRecords remix(const MixSettings& settings) override;
  void replaceArtist(std::span<const ItemRecord> records) override;
  void replaceAlbum(std::span<const ItemRecord> records) override;
  void replaceSong(std::span<const ItemRecord> records) override;
  void moreLikeThis(std::span<const ItemRecord> records) override;
  void lessLikeThis(std::span<const ItemRecord> records) override;

  ItemRecords getUnanalyzableSongs() override;
  ItemRecords getDuplicateSongs() override;
  void resetSongStatus(std::span<const ItemRecord> records) override;
  void ignoreDuplicate(std::span<const ItemRecord> records) override;
  std::vector<std::wstring> orderSongs(std::span<const std::wstring> paths, int mode) override;
  ItemRecords findSimilarSongs(std::span<const std::wstring> paths, int styleWeight) override;

  void flushLibrary() override;
  void setDebug(bool on) override { pipeline_.setDebug(on); }
  void setHostCountA(int count) override { setLibraryField(LibraryField::hostCountA, count); }
  void setHostCountB(int count) override { setLibraryField(LibraryField::hostCountB, count); }
  int getHostCountA() const override { return libraryField(LibraryField::hostCountA); }
  int getHostCountB() const override { return libraryField(LibraryField::hostCountB); }

 private:
  using MixEdit = void (*)(BySongs& mix, SongSpan songs);

  void editCurrentMix(std::span<const ItemRecord> records, MixEdit edit);
  void setLibraryField(FieldKey<std::int32_t> field, int value);
  int libraryField(FieldKey<std::int32_t> field) const;

  const std::wstring importSourcePath_;
  const RunThread runThread_;
  StatusRelay relay_;
  const std::unique_ptr<Library> library_;
  CurrentMix currentMix_;
  // Keeps a stop from falling between the steps of a start.
  std::mutex startStopMutex_;
  Pipeline pipeline_;
};

}  // namespace velmora
