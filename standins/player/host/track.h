#pragma once

#include <map>
#include <string>
#include <vector>

#include "plugin/engine/item_record.h"

namespace velmora::standin {

// A song of the player's database or playlist. Texts are in the ANSI code page.
struct Track {
  std::string file;
  std::string title;
  std::string artist;
  std::string album;
  std::string genre;
  int year = 0;
  int track = 0;
  int seconds = 0;
  std::map<std::string, std::string> extended;  // FILESIZE, RATING and the like
};

Track trackOf(const ItemRecord& record);

// Tracks in the form that a plug-in reads, an empty text as null. None of it is a block of the C
// heap of its own, so a plug-in that frees the host's memory is found out.
class HostRecords {
 public:
  explicit HostRecords(std::vector<Track> tracks);
  HostRecords(const HostRecords&) = delete;

  const std::vector<Track>& tracks() const { return tracks_; }
  ItemRecordList& list() { return list_; }

 private:
  std::vector<Track> tracks_;
  std::vector<char> texts_;
  std::vector<char*> fields_;
  std::vector<ItemRecord> records_;
  ItemRecordList list_;
};

// `count` tracks whose files do not exist: ten to an album, five albums to an artist.
std::vector<Track> generateTracks(int count);

}  // namespace velmora::standin
