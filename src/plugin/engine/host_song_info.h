/*
 * Presents a HostSong through the interfaces that the library uses to read a file's facts and
 * tags. The object is both the holder and the tag source, so getTagSource() returns the object
 * itself and each getter reads straight from the record.
 */
#pragma once

#include <string>

#include "library/tags/tag_source.h"
#include "plugin/engine/host_song.h"

namespace velmora {

// Lets the player's record of a song stand in for the tags, size and time of its file.
class HostSongInfo final : public TagSourceHolder, public TagSource {
 public:
  // Keeps a reference, not a copy: the record must outlive this object and whatever still uses it
  // as a tag source.
  explicit HostSongInfo(const HostSong& song) : song_(song) {}

  std::int32_t getFileTime() const override { return song_.fileTime; }
  std::int32_t getFileSize() const override { return song_.sizeBytes; }
  const TagSource& getTagSource() const override { return *this; }

  std::wstring getTitle() const override { return song_.title; }
  std::wstring getArtist() const override { return song_.artist; }
  std::wstring getAlbum() const override { return song_.album; }
  std::wstring getGenre() const override { return song_.genre; }
  int getTrackNumber() const override { return song_.track; }
  int getYear() const override { return song_.year; }
  // An unknown track or year gives the text "0" here, not an empty one.
  std::wstring getTrackText() const override { return std::to_wstring(song_.track); }
  std::wstring getYearText() const override { return std::to_wstring(song_.year); }
  int getDurationSeconds() const override { return song_.lengthSeconds; }
  int getBitrate() const override { return song_.bitrate; }

 private:
  const HostSong& song_;
};

}  // namespace velmora
