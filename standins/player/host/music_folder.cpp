#include "standins/player/host/music_folder.h"

#include <algorithm>

#include "core/files/path.h"
#include "core/text/encoding.h"
#include "library/tags/file_type_handler.h"
#include "library/tags/id3/id3_reader.h"
#include "platform/file_system.h"

namespace velmora::standin {
namespace {

// Ends the walk through links that lead in a circle.
constexpr int kMaxLinksInPath = 4;

bool isPlayable(std::wstring_view name) {
  const std::wstring_view extensions[] = {L".mp3", L".wav", L".wave"};
  return std::ranges::any_of(extensions, [&](auto end) { return hasFileExtension(name, end); });
}

Track readTrack(const std::wstring& folder, const FolderEntry& file) {
  const std::wstring path = joinPath(folder, file.name);
  const auto tags = newID3Reader(path, false);
  const auto text = [](const std::wstring& tagged, std::wstring_view otherwise) {
    return wideToMultiByte(tagged.empty() ? otherwise : tagged);
  };
  return {.file = wideToMultiByte(path),
          .title = text(tags->getTitle(), file.name.substr(0, file.name.rfind(L'.'))),
          .artist = text(tags->getArtist(), fileNameOf(folder)),
          .album = text(tags->getAlbum(), fileNameOf(folder)),
          .genre = wideToMultiByte(tags->getGenre()),
          .year = tags->getYear(),
          .track = tags->getTrackNumber(),
          .seconds = tags->getDurationSeconds(),
          .extended = {{"FILESIZE", std::to_string(file.facts.size / 1024)},
                       {"FILETIME", std::to_string(file.facts.modified)},
                       {"BITRATE", std::to_string(tags->getBitrate() / 1000)}}};
}

void collectTracks(const std::wstring& folder, int linksInPath, std::vector<Track>& tracks) {
  for (const FolderEntry& entry : listFolder(folder).value_or(std::vector<FolderEntry>())) {
    if (!entry.facts.isFolder) {
      if (isPlayable(entry.name)) tracks.push_back(readTrack(folder, entry));
    } else if (const int links = linksInPath + entry.isLink; links <= kMaxLinksInPath) {
      collectTracks(joinPath(folder, entry.name), links, tracks);
    }
  }
}

}  // namespace

std::vector<Track> scanMusicFolder(const std::string& folder) {
  std::vector<Track> tracks;
  collectTracks(multiByteToWide(folder), 0, tracks);
  std::ranges::sort(tracks, {}, &Track::file);
  return tracks;
}

}  // namespace velmora::standin
