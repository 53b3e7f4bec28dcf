/*
 * Renders what an MP3 or WAV file's tags and stream say as text, or lists the frames worth a note.
 * Both entry points start from TaggedFile::read, whose values are a blend of tag and trailer. The
 * full dump therefore reads each of the two again into fresh values, so that every section shows
 * only its own source.
 */
#include "library/tags/id3/tag_dump.h"

#include <utility>

#include "core/log.h"
#include "core/text/encoding.h"
#include "core/text/format.h"
#include "library/tags/id3/id3_text.h"
#include "library/tags/id3/tagged_file.h"
#include "library/tags/mpeg/mpeg_stream.h"

namespace velmora {
namespace {

// One line of a dump: the text value to print, what goes before it and what goes after it.
struct DumpLabel {
  ID3FrameKind kind;
  const char* label;
  const char* unit = "";
};

// The order here is the order of the printed lines.
constexpr DumpLabel kTagLabels[] = {
    {ID3FrameKind::title, "Title:\t"},           {ID3FrameKind::artist, "Artist:\t"},
    {ID3FrameKind::album, "Album:\t"},           {ID3FrameKind::genre, "Genre:\t"},
    {ID3FrameKind::composer, "Composer:\t"},     {ID3FrameKind::lyricist, "Lyricist:\t"},
    {ID3FrameKind::orchestra, "Orchestra:\t"},   {ID3FrameKind::conductor, "Conductor:\t"},
    {ID3FrameKind::publisher, "Publisher:\t"},   {ID3FrameKind::year, "Year:\t"},
    {ID3FrameKind::track, "Track:\t"},           {ID3FrameKind::length, "Length:\t", " ms"},
    {ID3FrameKind::partOfSet, "Part of set:\t"}, {ID3FrameKind::comment, "Comments:\t"},
    {ID3FrameKind::lyrics, "Lyrics:\t"}};

// Only the kinds that get a line in the trailer's section. The labels are padded to nine
// characters, so the values line up without tabs.
constexpr DumpLabel kTrailerLabels[] = {
    {ID3FrameKind::title, "Title:   "},   {ID3FrameKind::artist, "Artist:  "},
    {ID3FrameKind::album, "Album:   "},   {ID3FrameKind::year, "Year:    "},
    {ID3FrameKind::comment, "Comment: "}, {ID3FrameKind::track, "Track:   "},
    {ID3FrameKind::genre, "Genre:   "}};

// Empty texts get no line, so a label without a value never appears.
std::string dumpTexts(const ID3Values& values, std::span<const DumpLabel> labels) {
  std::string lines;
  for (const auto& [kind, label, unit] : labels) {
    const std::wstring& text = values.text(kind);
    if (!text.empty()) lines += label + wideToMultiByte(text) + unit + '\n';
  }
  return lines;
}

// The values that are not plain texts, each left out when it is empty or zero.
std::string dumpOtherValues(const ID3Values& values) {
  std::string lines;
  if (const TagImage& image = values.picture.image; !image.bytes.empty()) {
    lines += formatText("Image:\t %s, %zu bytes\n", image.mimeType.c_str(), image.bytes.size());
  }
  for (const std::string* data : {&values.analysisData, &values.fingerprintData}) {
    // Each block starts with a narrow, terminated text, which serves as the label for what follows
    // it. Data that cannot be split this way is passed over.
    if (const auto split = splitAtTerminator(*data, ID3Encoding::narrow)) {
      lines.append(split->text).append(":\t").append(untilZero(split->rest)) += '\n';
    }
  }
  const ReplayGain& gain = values.replayGain;
  for (const auto& [label, value] :
       {std::pair("Track gain", gain.trackGain), std::pair("Track peak", gain.trackPeak),
        std::pair("Album gain", gain.albumGain), std::pair("Album peak", gain.albumPeak)}) {
    // Zero stands for "not given", so a gain of exactly 0 is not printed either.
    if (value != 0) lines += formatText("%s:\t%f\n", label, value);
  }
  if (const Popularimeter& popularity = values.popularimeter; !popularity.empty()) {
    lines +=
        formatText("Rating:\t %d\nPlay Count:\t %u\n", popularity.rating, popularity.playCount);
  }
  return lines;
}

// Frames take one of three ways: an unknown id goes to the log, a known id without a kind is
// printed raw with its size, and one with a kind is left to the values read below.
std::string dumpID3v2(const ID3v2Tag& tag, std::wstring_view path) {
  std::string lines =
      formatText("\nID3v2.%d Tags\nHeader size: %zu bytes\n", tag.version(), tag.bodySize());
  tag.forEachFrame([&](const ID3Frame& frame) {
    if (!isKnownFrameId(frame.id)) {
      logMessage(L"  - invalid id3v2 tag: " + latin1ToWide(frame.id) + L' ' + std::wstring(path));
    } else if (!frameKindOfId(frame.id)) {
      lines.append(frame.id).append(formatText(" [size=%zu]\t", frame.body.size()));
      lines.append(frame.body) += '\n';
    }
  });
  // Filled from the tag alone, without what the trailer would add.
  ID3Values values;
  readID3v2Frames(tag, path, values);
  return lines + dumpTexts(values, kTagLabels) + dumpOtherValues(values);
}

}  // namespace

std::string dumpTags(ByteSource& file, std::wstring_view path) {
  const TaggedFile tagged = TaggedFile::read(file, path);
  std::string lines = tagged.tag ? dumpID3v2(*tagged.tag, path) : "";

  // An MP3 file is walked frame by frame from the end of its tag, which takes a read for each
  // frame. A WAV file's facts were already read with its layout.
  const auto facts = tagged.wave ? tagged.wave->facts
                                 : measureMpegStream(file, tagged.tag ? tagged.tag->end() : 0);
  if (facts) {
    lines += formatText(
        "\nBitrate:     %d bps %s\nSample rate: %d samples/sec\nDuration:    %d ms\n",
        facts->bitrate, facts->vbr ? "VBR" : "CBR", facts->sampleRate, facts->durationMs);
  }
  if (tagged.trailer) {
    // The values in `tagged` hide a trailer field wherever the tag has one, so the trailer fills
    // an empty set here.
    ID3Values values;
    tagged.trailer->fill(values);
    lines += formatText("\nID3v1.%d Tags\n", tagged.trailer->minorVersion());
    lines += dumpTexts(values, kTrailerLabels);
  }
  return lines;
}

// Without an ID3v2 tag there are no frames to note, whatever the trailer holds.
std::string dumpFrameNotes(ByteSource& file, std::wstring_view path, int number) {
  const TaggedFile tagged = TaggedFile::read(file, path);
  if (!tagged.tag) return {};

  std::string notes;
  const auto note = [&](const char* text, std::size_t offset) {
    notes += formatText("    %s @%zu\n", text, offset);
  };
  // Notes a kept frame whose kind has no text among the values.
  const auto noteKept = [&](ID3FrameKind kind, const char* text) {
    const auto& frame = tagged.kept[kind];
    if (frame && tagged.values.text(kind).empty()) note(text, frame->offset);
  };
  tagged.tag->forEachFrame([&](const ID3Frame& frame) {
    // The test covers the whole tag: once one picture was kept, no picture frame is noted, and
    // when none was, each of them is.
    if (frameKindOfId(frame.id) == ID3FrameKind::picture && !tagged.kept[ID3FrameKind::picture]) {
      note("Empty image frame", frame.offset);
    }
  });
  noteKept(ID3FrameKind::comment, "Empty comments frame");
  noteKept(ID3FrameKind::lyrics, "Empty lyrics frame");
  noteKept(ID3FrameKind::analysis, "Lumatrelle Analysis data is stored");
  noteKept(ID3FrameKind::fingerprint, "Lumatrelle Fingerprint data is stored");
  // The path line is put in front only now, since a file without notes must yield nothing at all.
  if (notes.empty()) return {};
  return formatText("%d. %s\n", number, wideToMultiByte(path).c_str()) + notes;
}

}  // namespace velmora
