/*
 * Converts between the host's tracks and the plug-in's item records, and makes up tracks in bulk.
 * HostRecords measures its texts, reserves the pools and then fills them, with each record
 * pointing into the pools. kTrackTexts pairs the text members once, so both directions and the
 * measuring agree.
 */
#include "standins/player/host/track.h"

#include <utility>

namespace velmora::standin {
namespace {

constexpr std::pair<std::string Track::*, char * ItemRecord::*> kTrackTexts[] = {
    {&Track::file, &ItemRecord::filename},
    {&Track::title, &ItemRecord::title},
    {&Track::artist, &ItemRecord::artist},
    {&Track::album, &ItemRecord::album},
    {&Track::genre, &ItemRecord::genre}};

}  // namespace

// The extended fields are not taken over and stay empty.
Track trackOf(const ItemRecord& record) {
  Track track{.year = record.year, .track = record.track, .seconds = record.length};
  for (const auto& [ours, theirs] : kTrackTexts) track.*ours = textOf(record.*theirs);
  return track;
}

HostRecords::HostRecords(std::vector<Track> tracks) : tracks_(std::move(tracks)) {
  // Both pools get their full size first: the records point into them.
  std::size_t textBytes = 0;
  // Counts one slot per field and a closing null per track. A field's text needs two zeros:
  // "BITRATE" with "192" takes 7 + 3 + 2 = 12 bytes.
  std::size_t fieldSlots = 0;
  for (const Track& track : tracks_) {
    for (const auto& [ours, theirs] : kTrackTexts) textBytes += (track.*ours).size() + 1;
    for (const auto& [name, value] : track.extended) textBytes += name.size() + value.size() + 2;
    fieldSlots += track.extended.size() + 1;
  }
  texts_.reserve(textBytes);
  fields_.reserve(fieldSlots);

  // Copies the text with its final zero and returns where it starts. That address holds only
  // because the reserved space keeps insert from moving the pool.
  const auto store = [this](const std::string& text) {
    return &*texts_.insert(texts_.end(), text.c_str(), text.c_str() + text.size() + 1);
  };
  for (const Track& track : tracks_) {
    ItemRecord record{.year = track.year, .track = track.track, .length = track.seconds};
    for (const auto& [ours, theirs] : kTrackTexts) {
      if (!(track.*ours).empty()) record.*theirs = store(track.*ours);
    }
    // Points at the slot that the next push_back will fill.
    if (!track.extended.empty()) record.extendedInfo = fields_.data() + fields_.size();
    for (const auto& [name, value] : track.extended) {
      // Name and value share one block with a zero between them; store goes by size() and so
      // copies past that zero.
      fields_.push_back(store(name + '\0' + value));
    }
    fields_.push_back(nullptr);
    records_.push_back(record);
  }
  const auto count = static_cast<int>(records_.size());
  // Comes last because records_ was not reserved and may have moved while it grew.
  list_ = {records_.data(), count, count};
}

std::vector<Track> generateTracks(int count) {
  std::vector<Track> tracks;
  tracks.reserve(count);
  for (int i = 0; i < count; ++i) {
    // Number 123 becomes "Song 123" by "Artist 2" on "Album 12", from 1972, track 4, 243 seconds
    // long.
    Track track{.title = "Song " + std::to_string(i),
                .artist = "Artist " + std::to_string(i / 50),
                .album = "Album " + std::to_string(i / 10),
                .genre = "Genre " + std::to_string(i / 50 % 40),
                .year = 1960 + i / 10 % 60,
                .track = i % 10 + 1,
                .seconds = 120 + i % 240,
                .extended = {{"FILESIZE", std::to_string(3000 + i % 5000)},
                             {"FILETIME", std::to_string(1'100'000'000 + i)},
                             {"BITRATE", "192"}}};
    track.file =
        "C:\\Generated\\" + track.artist + "\\" + track.album + "\\" + track.title + ".mp3";
    tracks.push_back(std::move(track));
  }
  return tracks;
}

}  // namespace velmora::standin
