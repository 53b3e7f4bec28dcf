/*
 * Walks a folder tree and turns each playable file into a track, with names from the file system
 * where tags are empty. collectTracks lists a folder, sorts it, and either descends or calls
 * readTrack, adding to one shared vector. Two names are carried for an entry: the real one for
 * sorting and display, and one that opens for the path.
 */
#include "standins/player/host/music_folder.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <set>

#include "core/text/encoding.h"
#include "library/tags/file_type_handler.h"
#include "library/tags/id3/id3_reader.h"
#include "platform/file_system.h"
#include "standins/player/host/short_names.h"

namespace velmora::standin {
namespace {

// The same for every path that leads to a folder.
using FolderIdentity = std::array<DWORD, 3>;

// No access rights are asked for, as only the facts are read. FILE_FLAG_BACKUP_SEMANTICS is what
// lets CreateFileW open a folder at all.
FolderIdentity identityOf(const std::string& folder) {
  BY_HANDLE_FILE_INFORMATION facts{};
  const HANDLE handle =
      CreateFileW(multiByteToWide(folder).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  GetFileInformationByHandle(handle, &facts);
  CloseHandle(handle);
  return {facts.dwVolumeSerialNumber, facts.nFileIndexHigh, facts.nFileIndexLow};
}

bool isPlayable(std::wstring_view name) {
  const std::wstring_view extensions[] = {L".mp3", L".wav", L".wave"};
  return std::ranges::any_of(extensions, [&](auto end) { return hasFileExtension(name, end); });
}

Track readTrack(const std::string& path, const FolderEntry& file, std::wstring_view folderName) {
  const auto tags = newID3Reader(multiByteToWide(path), false);
  const auto text = [](const std::wstring& tagged, std::wstring_view otherwise) {
    return wideToMultiByte(tagged.empty() ? otherwise : tagged);
  };
  // The title falls back on the real name up to its last dot, so "Why?.mp3" gives "Why?" even when
  // path holds a short name. The divisions drop the remainder: a size of 5000 is stored as 4, a
  // bitrate of 192000 as 192.
  return {.file = path,
          .title = text(tags->getTitle(), file.name.substr(0, file.name.rfind(L'.'))),
          .artist = text(tags->getArtist(), folderName),
          .album = text(tags->getAlbum(), folderName),
          .genre = wideToMultiByte(tags->getGenre()),
          .year = tags->getYear(),
          .track = tags->getTrackNumber(),
          .seconds = tags->getDurationSeconds(),
          .extended = {{"FILESIZE", std::to_string(file.facts.size / 1024)},
                       {"FILETIME", std::to_string(file.facts.modified)},
                       {"BITRATE", std::to_string(tags->getBitrate() / 1000)}}};
}

// Links are followed, but no folder is read twice.
void collectTracks(const std::string& folder, std::wstring_view folderName,
                   std::set<FolderIdentity>& visited, std::vector<Track>& tracks) {
  auto entries = listFolder(multiByteToWide(folder));
  // A folder that cannot be listed is skipped. One already in visited ends the descent here, which
  // stops a link to a parent from recursing for ever.
  if (!entries || !visited.insert(identityOf(folder)).second) return;
  // Files and folders are sorted together, so a subfolder's tracks come in at its place among the
  // files.
  std::ranges::sort(*entries, {}, &FolderEntry::name);
  for (const FolderEntry& entry : *entries) {
    const std::string path = folder + '\\' + reachableName(folder, wideToMultiByte(entry.name));
    if (entry.facts.isFolder) {
      collectTracks(path, entry.name, visited, tracks);
    } else if (isPlayable(entry.name)) {
      tracks.push_back(readTrack(path, entry, folderName));
    }
  }
}

}  // namespace

std::vector<Track> scanMusicFolder(const std::string& folder) {
  // The last part of the path may be a short name, so its parent is asked for the real one.
  // Without a backslash, cut + 1 wraps to 0 and the whole text serves as the name.
  const std::size_t cut = folder.rfind('\\');
  const std::string name = realName(folder.substr(0, cut), folder.substr(cut + 1));
  std::set<FolderIdentity> visited;
  std::vector<Track> tracks;
  collectTracks(folder, multiByteToWide(name), visited, tracks);
  return tracks;
}

}  // namespace velmora::standin
