#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class Album;
class Artist;
class Genre;
class Library;
class Song;
class SongFilter;

// A value of the caller's that an operation hands on to the listener untouched.
using ListenerArg = std::intptr_t;

enum class LibraryNotice {
  processingStarted = 0,
  songChanged = 3,
  batchDone = 4,
  processingFinished = 5,
};

enum class JobKind { fingerprint = 1, analysis = 2 };

// What a listener is told of a job as it starts and as it ends.
struct JobReport {
  int workerNumber = 0;
  JobKind kind = JobKind::fingerprint;
  std::wstring_view path;
  // Estimated at the start, elapsed at the end.
  int seconds = 0;
  void* window = nullptr;
};

class LibrarySettings {
 public:
  // The style weight of searches for similar artists and albums where there are no settings.
  static constexpr int kDefaultStyleWeight = 20;

  virtual ~LibrarySettings() = default;

  virtual int getStyleWeight() const { return kDefaultStyleWeight; }
  // The songs that this filter matches are not processed.
  virtual const SongFilter* getFilter() const { return nullptr; }
};

// Hears what happens to a library, on whichever thread makes it happen. Whatever a listener does
// not override is ignored, and lets the operation go on.
class LibraryListener {
 public:
  virtual ~LibraryListener() = default;

  // A removed record is deleted as soon as the call returns.
  virtual void genreAdded(Library&, Genre&, ListenerArg) {}
  virtual void genreRemoved(Library&, Genre&, ListenerArg) {}
  virtual void artistAdded(Library&, Artist&, ListenerArg) {}
  virtual void artistRemoved(Library&, Artist&, ListenerArg) {}
  virtual void albumAdded(Library&, Album&, ListenerArg) {}
  virtual void albumRemoved(Library&, Album&, ListenerArg) {}
  virtual void songRemoved(Library&, Song&, ListenerArg) {}

  // True when `path`, which names a missing file, has been replaced by where that file is now.
  virtual bool locateMissingFile(Library&, std::wstring& /*path*/, ListenerArg) { return false; }
  // False stops the operation.
  virtual bool progress(Library&, int /*stepsDone*/, ListenerArg) { return true; }
  virtual bool isCancelled(ListenerArg) { return false; }

  virtual void notify(Library&, const Song*, LibraryNotice, int /*value*/) {}
  virtual void jobStarted(Library&, const JobReport&) {}
  virtual void jobFinished(Library&, const JobReport&, bool /*ok*/) {}
  virtual void serverUnavailable(Library&) {}
  // The server transport has switched to HTTP.
  virtual void serverFallback() {}

  virtual void beforeSave(Library&) {}
  virtual void error(std::wstring_view /*text*/, ListenerArg) {}

  // Null: use the defaults.
  virtual const LibrarySettings* getSettings() { return nullptr; }
  virtual const LibrarySettings* getDefaultSettings() { return nullptr; }
};

// The filter of the listener's settings. Null without a listener, settings or a filter.
const SongFilter* getProcessingFilter(LibraryListener* listener);

}  // namespace velmora
