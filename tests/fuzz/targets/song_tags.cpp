// The tags and the stream of an MP3 or WAV file, read and then saved: the audio must not change.

#include "fuzz/fuzz_target.h"
#include "library/tags/id3/id3_reader.h"
#include "library/tags/id3/tag_dump.h"
#include "library/tags/id3/tagged_file.h"
#include "library/tags/mpeg/mpeg_stream.h"
#include "library/tags/wave/wave_layout.h"
#include "support/library_builder.h"
#include "support/memory_source.h"
#include "support/song_files.h"
#include "support/test_files.h"

namespace velmora {
namespace {

using namespace std::string_literals;

// All that lies between the tags.
std::string_view mp3Audio(std::string_view file) {
  // The result is a view into the caller's bytes, not a copy, so those bytes must outlive it.
  // Without a tag or a trailer the corresponding end stays where it is, and a file with neither
  // comes back whole.
  MemorySource source(file);
  const TaggedFile tagged = TaggedFile::read(source, L"song.mp3");
  if (tagged.tag) file.remove_prefix(tagged.tag->end());
  if (tagged.trailer) file.remove_suffix(ID3v1Trailer::kSize);
  return file;
}

std::string_view waveAudio(std::string_view file) {
  MemorySource source(file);
  const auto layout = readWaveHeader(source);
  // The header must be readable before the layout is dereferenced. The caller therefore asks for
  // the audio only after a save has succeeded.
  require(layout.has_value(), "a saved WAV file has no data chunk");
  // A chunk size that reaches past the end of the file is harmless here, as substr stops at the
  // last byte.
  return file.substr(layout->data.dataOffset(), layout->data.size);
}

// Made once and kept, so the text that readAndSave stores is the very text it looks for
// afterwards.
const std::string& ourAnalysisData() {
  static const std::string data = generateLibrary(1)->songs()[0]->makeAnalysisTagData(true);
  return data;
}

// Dumps the tags from memory, then edits and saves a scratch copy and reads that copy again. The
// audioOf function decides which bytes count as audio, which is the one thing that differs between
// MP3 and WAV here.
void readAndSave(std::wstring_view name, std::string_view input,
                 std::string_view (*audioOf)(std::string_view)) {
  MemorySource source(input);
  // The dumps are made for their reading alone, so their results are dropped.
  dumpTags(source, name);
  dumpFrameNotes(source, name, 1);

  const std::wstring path = scratchFile(name, input);
  ID3Reader tags(path, false);
  tags.setAnalysisData(ourAnalysisData());
  // The input's length picks between the write-back alone and one with an edit.
  const bool retitled = input.size() % 2 == 1 && tags.setTitle(L"Bj\u00f6rk \u266b");
  const SaveStatus status = tags.save(false);

  const std::string saved = readTextFile(path);
  if (status != SaveStatus::saved) {
    // A refusal has to leave the whole file as it was, tags included, so all bytes are compared
    // and not just the audio.
    require(saved == input, "a refused save changed the file");
    return;
  }
  // The files as a whole may differ, since the tags before or behind the audio can change in size.
  require(audioOf(saved) == audioOf(input), "a save changed the audio");
  // Opened afresh from the path, so the checks below see what reached the disk and not what the
  // first reader still holds in memory.
  const ID3Reader again(path, true);
  // Compares the beginning only, so further bytes behind our data are accepted.
  require(again.getAnalysisData().bytes.starts_with(ourAnalysisData()), "saved data is not found");
  require(!retitled || again.getTitle() == tags.getTitle(), "a saved title is not found");
  require(again.getArtist() == tags.getArtist(), "a save changed the artist");
  require(again.hasImage() == tags.hasImage(), "a save changed the picture");
}

void runMp3Tags(std::string_view input) {
  MemorySource source(input);
  measureMpegStream(source, 0);
  readAndSave(L"song.mp3", input, mp3Audio);
}

void runWaveTags(std::string_view input) { readAndSave(L"song.wav", input, waveAudio); }

// Version 2 tags have frame ids of three letters where versions 3 and 4 have four, hence the two
// ids given for each frame. Their picture frame also names the format by three letters without a
// terminator, in place of a MIME type that ends in a zero byte.
std::string tagWithEveryForm(int version) {
  const auto frame = [&](const char* id, const char* shortId, const std::string& body) {
    return id3Frame(version == 2 ? shortId : id, body, version);
  };
  const std::string imageType = version == 2 ? "PNG" : "image/png\0"s;
  // The first byte of a text body is its encoding: 0 for Latin-1, 1 for UTF-16 with a byte order
  // mark, 3 for UTF-8. The s suffix keeps the zero bytes inside a literal, which would otherwise
  // end there. Three octal digits are needed before a digit: \0003/12 is a zero byte and then
  // 3/12, while a shorter escape would swallow the 3.
  return id3Tag(frame("TIT2", "TT2", "\0Title"s) + frame("TPE1", "TP1", "\1\xFF\xFEo\0k\0"s) +
                    frame("TALB", "TAL", "\3Bj\xC3\xB6rn") + frame("TCON", "TCO", "\0(17)Hard"s) +
                    frame("TRCK", "TRK", "\0003/12"s) + frame("TLEN", "TLE", "\00061000"s) +
                    frame("COMM", "COM", "\0engnote\0Text"s) +
                    frame("TXXX", "TXX", "\0replaygain_track_gain\0-6.5 dB"s) +
                    frame("TXXX", "TXX", '\0' + ourAnalysisData()) +
                    frame("APIC", "PIC", '\0' + imageType + "\3cover\0\x89PNG"s) +
                    frame("POPM", "POP", "me\0\x80\0\0\0\7"s),
                version, 16);
}

Seeds mp3TagSeeds() {
  // In an MPEG-1 stereo frame the Xing header follows the 4 header bytes and 32 bytes of side
  // information. The flags 3 announce a frame count and a byte count, here 1000 frames and 417,000
  // bytes, which is 417 for each frame.
  const std::string xingStart = "\xFF\xFB\x90\x00"s + std::string(32, '\0') + "Xing" +
                                bigEndianBytes(3, 4) + bigEndianBytes(1000, 4) +
                                bigEndianBytes(417'000, 4);
  std::string smallFrames;
  // This header describes MPEG-2 Layer III at 8 kbit/s and 24 kHz, so a frame takes 72 * 8000 /
  // 24000 = 24 bytes.
  for (int i = 0; i < 500; ++i) smallFrames += mpegFrame("\xFF\xF3\x14\xC0", 24);

  Seeds seeds = {mpegFrames(1) + id3v1Trailer("Old"), mpegFrames(30), smallFrames,
                 mpegFrame(xingStart, 417) + mpegFrames(29)};
  for (const int version : {2, 3, 4}) {
    seeds.push_back(tagWithEveryForm(version) + mpegFrames(1));
    // Tag and trailer touch each other here, so there is no audio between them.
    seeds.push_back(
        id3Tag(id3TextFrame(version == 2 ? "TT2" : "TIT2", "Title", version), version, 400) +
        id3v1Trailer("Old"));
  }
  return seeds;
}

// Puts the tag in different places: absent, behind the RIFF data, in a chunk after the samples,
// and in a chunk before them whose id is in capitals. The last file has a foreign chunk ahead of
// its format chunk.
Seeds waveTagSeeds() {
  const std::string format = waveFormatChunk(2, 44100);
  const std::string data = riffChunk("data", "samples");
  const std::string tag = id3Tag(id3TextFrame("TIT2", "Title"));
  return {riffWave(format + data), riffWave(format + data) + tag,
          riffWave(format + data + riffChunk("id3 ", tagWithEveryForm(3))),
          riffWave(format + riffChunk("ID3 ", tag) + data + riffChunk("LIST", "INFO")),
          riffWave(riffChunk("JUNK", "...") + waveFormatChunk(1, 8000, 32, 3) + data)};
}

}  // namespace

const FuzzTarget kMp3TagsTarget = {"mp3_tags", runMp3Tags, mp3TagSeeds, 24'000};
const FuzzTarget kWaveTagsTarget = {"wave_tags", runWaveTags, waveTagSeeds, 4096};

}  // namespace velmora
