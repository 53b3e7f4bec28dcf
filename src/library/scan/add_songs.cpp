/*
 * Adds songs to the library from a single path, a folder tree or a host's record. addPath() sends
 * a folder to scanFolder() and other paths to addSongFile(), which scanFolder() also calls for the
 * files that have a handler. addSongFile() examines the file, has createSong() make the record and
 * describeNewSong() fill it from the tags. An exception on the way removes the half-made song
 * again.
 */
#include "core/files/path.h"
#include "core/log.h"
#include "core/text/no_case.h"
#include "library/collection/location.h"
#include "library/library.h"
#include "library/now.h"
#include "library/scan/file_checks.h"
#include "library/tags/handler_registry.h"

namespace velmora {
namespace {

bool isSkippedEntry(std::wstring_view name) {
  return name.empty() || name.starts_with(L"._") || equalsNoCase(name, L".Trash");
}

// Visits the entries below `folder`, depth first, until `visit` answers false. A link to a folder
// is followed, but no further link behind it: links can lead round in a circle.
template <class Visit>
bool walkFolder(std::wstring_view folder, bool behindLink, const Visit& visit) {
  // A folder that cannot be listed counts as empty and does not stop the walk.
  for (const FolderEntry& entry : listFolder(folder).value_or(std::vector<FolderEntry>())) {
    if (isSkippedEntry(entry.name)) continue;
    const std::wstring path = joinPath(folder, entry.name);
    // The first link on a way down is followed; a second one below it is visited but not entered.
    const bool descend = entry.facts.isFolder && !(entry.isLink && behindLink);
    if (descend && !walkFolder(path, behindLink || entry.isLink, visit)) return false;
    if (!visit(folder, entry, path)) return false;
  }
  return true;
}

// From the host's record if that has both time and size, else from the disk. A song of the host's
// need not be a file at all.
std::optional<CandidateFile> examineFile(std::wstring_view path, const TagSourceHolder* record) {
  if (record && record->getFileTime() != 0 && record->getFileSize() != 0) {
    return CandidateFile{path, record->getFileTime(), record->getFileSize()};
  }
  if (const auto facts = fileFacts(path)) {
    return CandidateFile{path, static_cast<std::int32_t>(facts->modified),
                         static_cast<std::int32_t>(facts->size)};
  }
  // The disk gave no facts, so the host's values serve even if one of them is zero.
  if (record) return CandidateFile{path, record->getFileTime(), record->getFileSize()};
  return std::nullopt;
}

}  // namespace

bool Library::addPath(std::wstring_view path, const AddOptions& options) {
  if (!options.hostRecord && isDirectory(path)) {
    if (path.size() > 1 && path.ends_with(L'\\')) path.remove_suffix(1);
    return scanFolder(path, options);
  }
  // Anything else, playlists included, adds nothing.
  if (!options.hostRecord && !findFileTypeHandler(path)) return false;
  const auto location = splitLocation(path);
  return location && addSongFile(location->folder, location->fileName, path, options);
}

bool Library::scanFolder(std::wstring_view folder, const AddOptions& options) {
  if (folder.empty()) return false;
  AddOptions fromDisk = options;
  // A host record describes one song and must not be applied to the files found here.
  fromDisk.hostRecord = nullptr;

  bool added = false;
  walkFolder(folder, false,
             [&](std::wstring_view parent, const FolderEntry& entry, std::wstring_view path) {
               if (!entry.facts.isFolder && findFileTypeHandler(path)) {
                 added |= addSongFile(parent, entry.name, path, fromDisk);
               }
               // Asked after each entry, files of no interest included. False ends the scan, but
               // songs already added stay.
               return reportProgress(options.arg);
             });
  return added;
}

bool Library::addSongFile(std::wstring_view folder, std::wstring_view fileName,
                          std::wstring_view path, const AddOptions& options) {
  // With a host record no search is made, so the caller has to know that the song is new.
  Song* song = options.hostRecord ? nullptr : findSong(folder, fileName);
  if (song) {
    song->setFlag(SongFlag::seenInHost);
    if (options.metSongs) options.metSongs->push_back(song);
    return false;
  }
  try {
    const auto file = examineFile(path, options.hostRecord);
    if (!file) return false;
    if (hasConditions(options.exclusion) && options.exclusion->matchesFile(*file)) return false;

    // From here on the pointer is not null, which tells the handler below that there is a record
    // to remove.
    song = &createSong(folder, fileName);
    describeNewSong(*song, *file, options);
    // With newSongs given, the song is only collected there further down and is not appended here.
    if (!options.newSongs) appendSongs({&song, 1});
    applyViewFilter(*song, options.arg);
  } catch (...) {
    logMessage(L"Exception adding " + std::wstring(folder) + L'\\' + std::wstring(fileName));
    if (song) removeSong(*song, options.arg);
    return false;
  }
  markDirty(true);
  touchUpdateTime();
  if (options.newSongs) options.newSongs->push_back(song);
  if (options.metSongs) options.metSongs->push_back(song);
  return true;
}

Song& Library::createSong(std::wstring_view folder, std::wstring_view fileName) {
  auto song = std::make_unique<Song>();
  song->folder_ = &internString(folder);
  song->fileName_ = &internString(fileName);
  song->setFlag(SongFlag::needsLookup | SongFlag::seenInHost);
  if (markOwner_) song->setField(SongField::owner, this);
  return songs_.adopt(std::move(song));
}

void Library::describeNewSong(Song& song, const CandidateFile& file, const AddOptions& options) {
  const TagSourceHolder* record = options.hostRecord;
  // A host time of zero counts as unknown, and the present time is used.
  song.dateAdded = record && record->getAddedTime() != 0 ? record->getAddedTime() : now();
  song.lastModified = file.time;
  song.size = file.size;

  readSongTags(file.path, song, record ? &record->getTagSource() : nullptr, options.arg);
  // Reading tags gives a song an album even if they name none, so a song without one shows that no
  // tags were read.
  if (!song.album()) {
    // A kind of file without tags that we read still needs the default names.
    const TagSource noTags;
    readSongTags(file.path, song, &noTags, options.arg);
  }
}

}  // namespace velmora
