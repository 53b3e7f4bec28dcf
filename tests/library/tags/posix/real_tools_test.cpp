// Files that lame, ffmpeg, sox and mutagen made, and what those tools make of ours.

#include <sstream>

#include "../song_fixture.h"
#include "analysis/signal/signal_obj.h"
#include "core/text/encoding.h"
#include "library/tags/hash/file_digests.h"
#include "library/tags/wave/wave_reader.h"
#include "support/posix/run_tool.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

using Command = std::vector<std::string>;

class RealTools : public SongFixture {
 protected:
  static constexpr int kSeconds = 4;

  // The seed is fixed by -R, so each run gets the same noise. The tremolo swings the level once a
  // second, which gives the variable bitrates something to vary with.
  RealTools() {
    run({"sox", "-R", "-n", "-r", "44100", "-c", "2", "-b", "16", native(L"in.wav"), "synth",
         std::to_string(kSeconds), "pinknoise", "tremolo", "1", "100", "gain", "-6"});
  }

  static std::string run(const Command& command) {
    const ToolResult result = runTool(command);
    // A failed tool is reported but does not stop the test, so callers may get empty output.
    EXPECT_TRUE(result.succeeded()) << command[0] << ": " << result.errors;
    return result.output;
  }

  // The script finds the file's path in `path`. The system's Python is the one that has mutagen.
  std::string mutagen(const std::string& script, std::wstring_view name) {
    // With -c the first argument behind the script is sys.argv[1]. The utf8 mode keeps the output
    // independent of the locale, since the tests compare it as UTF-8.
    return run({"/usr/bin/python3", "-X", "utf8", "-c",
                "import sys, mutagen\nfrom mutagen.id3 import APIC, ID3, TCON, TIT2, TRCK, USLT\n"
                "path = sys.argv[1]\n" +
                    script,
                native(name)});
  }

  std::string native(std::wstring_view name) { return folder_.nativePath(name); }
  ID3Reader open(std::wstring_view name) { return {folder_.path(name), false}; }

  void lame(std::wstring_view name, Command options) {
    options.insert(options.begin(), {"lame", "--quiet", "-q", "9"});
    options.insert(options.end(), {native(L"in.wav"), native(name)});
    run(options);
  }

  void ffmpeg(std::wstring_view name, Command options) {
    // The input stands before the caller's options and the output after them, because ffmpeg
    // applies options to the file that follows.
    options.insert(options.begin(), {"ffmpeg", "-v", "error", "-i", native(L"in.wav")});
    options.push_back(native(name));
    run(options);
  }

  std::string decoded(std::wstring_view name) {
    // Raw samples without a header, so that two files can be compared by their sound alone. The
    // map leaves out a cover picture, which ffmpeg treats as a video stream.
    return run({"ffmpeg", "-v", "error", "-i", native(name), "-map", "0:a", "-f", "s16le", "-"});
  }
};

TEST_F(RealTools, StreamFactsAgreeWithMutagen) {
  // With -t lame writes no Xing or Info header. The second case has a constant bitrate but still
  // counts as variable, because the Info header alone decides that.
  const std::pair<Command, bool> cases[] = {{{"-t", "-b", "128"}, false},
                                            {{"-b", "192"}, true},  // with an Info header
                                            {{"-V", "4"}, true},
                                            {{"-t", "-b", "64", "--resample", "22.05"}, false},
                                            {{"-V", "4", "--resample", "24", "-m", "m"}, true},
                                            {{"-t", "-V", "2"}, true}};  // without a Xing header
  for (const auto& [options, vbr] : cases) {
    SCOPED_TRACE(testing::PrintToString(options));
    lame(L"a.mp3", options);
    std::istringstream reported(mutagen(
        "i = mutagen.File(path).info; print(i.length, i.bitrate, i.sample_rate, i.channels)",
        L"a.mp3"));
    double seconds = 0;
    int bitrate = 0, sampleRate = 0, channels = 0;
    reported >> seconds >> bitrate >> sampleRate >> channels;

    const ID3Reader tags = open(L"a.mp3");
    EXPECT_NEAR(tags.getDurationMs(), seconds * 1000, 100);
    // A constant bitrate must agree exactly; for the others 8000 bit/s of difference is allowed,
    // since the two sides average differently.
    EXPECT_NEAR(tags.getBitrate(), bitrate, vbr ? 8000 : 0);
    EXPECT_EQ(tags.getSampleRate(), sampleRate);
    EXPECT_EQ(tags.isStereo(), channels == 2);
    EXPECT_EQ(tags.isVbr(), vbr);
  }
}

TEST_F(RealTools, TagsOfEveryVersionAndEncodingAreReadAsMutagenReadsThem) {
  lame(L"v1.mp3", {"--id3v1-only", "--tt", "Plain", "--tg", "Jazz", "--tn", "5"});
  for (const std::string version : {"3", "4"}) {
    ffmpeg(latin1ToWide("ffmpeg" + version + ".mp3"),
           {"-id3v2_version", version, "-metadata", "title=Caf\u00E9 \u66F2", "-metadata",
            "genre=Jazz", "-metadata", "track=5/9", "-metadata", "lyrics=Words"});
  }
  // The index e serves as text encoding, 0 to 3, and as part of the file name: v1.mp3 becomes
  // v1.mp30.mp3 and so on. Latin-1 has no room for the note sign, so only the other three get it;
  // in UTF-16 it takes a surrogate pair. v1=0 removes the copied trailer, leaving the new tag as
  // the one source.
  mutagen(R"(
import shutil
for e, version in enumerate([3, 3, 4, 4]):
  tag = ID3()
  for frame in [TIT2(e, 'Caf\xe9' + (' \U0001f3b5' if e else '')), TCON(e, '(8)'), TRCK(e, '5/9'),
                USLT(e, 'eng', 'about', 'Words'), APIC(e, 'image/png', 3, 'cover', bytes(300))]:
    tag.add(frame)
  tag.save(shutil.copy(path, path + f'{e}.mp3'), v1=0, v2_version=version)
)",
          L"v1.mp3");
  lame(L"mpeg2.mp3", {"-b", "64", "--resample", "22.05"});
  // The literal is split after \xFE because the C that follows would count as a further hex digit.
  const std::string handMade =
      id3Tag(id3Frame("TT2",
                      "\1\xFF\xFE"
                      "C\0a\0f\0\xE9\0"s) +
                 id3TextFrame("TCO", "(8)") + id3TextFrame("TRK", "5/9") +
                 id3Frame("ULT", "\0engabout\0Words"s) +
                 id3Frame("PIC", "\0PNG\3cover\0"s + std::string(300, '\0')),
             2, 100);
  put(handMade + readTextFile(folder_.path(L"mpeg2.mp3")), L"v2.2.mp3");

  for (const auto* name : {L"v1.mp3", L"ffmpeg3.mp3", L"ffmpeg4.mp3", L"v1.mp30.mp3",
                           L"v1.mp31.mp3", L"v1.mp32.mp3", L"v1.mp33.mp3", L"v2.2.mp3"}) {
    SCOPED_TRACE(native(name));
    // The fields are joined into one line in the same order as below. A missing lyric gives an
    // empty field, and the picture is given in Python's spelling, True or False.
    const std::wstring reported = utf8ToWide(mutagen(R"(
t = mutagen.File(path).tags
lyrics = t.getall('USLT')
print(t['TIT2'], t['TCON'].genres[0], t['TRCK'], lyrics[0] if lyrics else '', bool(t.getall('APIC')),
      sep='|')
)",
                                                     name));
    const ID3Reader tags = open(name);
    EXPECT_EQ(tags.getTitle() + L'|' + tags.getGenre() + L'|' + tags.getTrackText() + L'|' +
                  tags.getLyrics() + L'|' + (tags.hasImage() ? L"True" : L"False") + L'\n',
              reported);
    // Agreement alone would also hold if both sides had read nothing, so the known values are
    // checked as well.
    EXPECT_TRUE(tags.getTitle().starts_with(L"Caf") || tags.getTitle() == L"Plain");
    EXPECT_EQ(tags.getGenre(), L"Jazz");
    EXPECT_EQ(tags.getDurationSeconds(), kSeconds);
    if (tags.hasImage()) {
      EXPECT_EQ(tags.getImage()->bytes, Bytes(300));
    }
  }
}

TEST_F(RealTools, Latin1FramesOfMutagenAreOurFixtureAndAreReadWhole) {
  lame(L"a.mp3", {});
  mutagen(R"(
from mutagen.id3 import TPE1
tag = ID3()
tag.add(TIT2(0, '\xc6r\xf8 Caf\xe9'))
tag.add(TPE1(0, 'Sigur R\xf3s'))
tag.save(path, v1=0, v2_version=3)
)",
          L"a.mp3");
  const std::string frames = latin1TitleAndArtistFrames();
  const std::string file = readTextFile(folder_.path(L"a.mp3"));
  // Version 3, revision 0 and no flags. The frames start at offset 10, right behind this header,
  // and must equal the fixture's bytes, final zeros included.
  EXPECT_EQ(file.substr(0, 6), "ID3\3\0\0"s);
  EXPECT_EQ(file.substr(10, frames.size()), frames);
  const ID3Reader tags = open(L"a.mp3");
  // The zero that ends each text in the file must not show up in the value.
  EXPECT_EQ(tags.getTitle(), L"\u00C6r\u00F8 Caf\u00E9");
  EXPECT_EQ(tags.getArtist(), L"Sigur R\u00F3s");
}

TEST_F(RealTools, MutagenReadsWhatWeWriteAndTheAudioIsUnchanged) {
  lame(L"untagged.mp3", {"-V", "4"});
  lame(L"lame.mp3", {"--add-id3v2", "--tt", "Old", "--tl", "Album"});
  ffmpeg(L"ffmpeg.mp3", {"-id3v2_version", "4", "-metadata", "title=Old"});
  ffmpeg(L"ffmpeg.wav", {"-metadata", "title=Old"});
  put(readTextFile(folder_.path(L"in.wav")), L"mutagen.wav");
  mutagen("f = mutagen.File(path); f.add_tags(); f.tags.add(TIT2(3, 'Old')); f.save()",
          L"mutagen.wav");

  for (const auto* name :
       {L"untagged.mp3", L"lame.mp3", L"ffmpeg.mp3", L"ffmpeg.wav", L"mutagen.wav"}) {
    SCOPED_TRACE(native(name));
    const std::string audio = decoded(name);
    ID3Reader tags = open(name);
    // A file without tags or without a title prints an empty line, which has to match an empty
    // title on our side.
    const std::string title =
        mutagen("t = mutagen.File(path).tags; print(t and t.get('TIT2') or '')", name);
    EXPECT_EQ(wideToUtf8(tags.getTitle()) + '\n', title);
    // U+1F3B5 is written as its two UTF-16 units, D83C and DFB5; mutagen must get it back as one
    // character.
    tags.setTitle(L"Caf\u00E9 \xD83C\xDFB5");
    tags.setComment(L"\u66F2");
    tags.setAnalysisData("Lumatrelle Data\0QUJD"s);
    tags.setPopularimeter({"me@home", 196, 3});
    // The cover is larger than the 2048 bytes of a new tag, so the audio has to move. Its 0xFF
    // bytes could also pass for the start of an MPEG frame header.
    tags.setImageFromFile(put(std::string(3000, '\xFF'), L"cover.bmp"));
    ASSERT_EQ(tags.save(false), SaveStatus::saved);

    EXPECT_EQ(mutagen(R"(
t = mutagen.File(path).tags
print(t['TIT2'], t['COMM::eng'], t['TXXX:Lumatrelle Data'], t['POPM:me@home'].rating,
      t['APIC:'].mime, t['APIC:'].data == b'\xff' * 3000)
)",
                      name),
              "Caf\u00E9 \U0001F3B5 \u66F2 QUJD 196 image/bmp True\n");
    // Four seconds of 16-bit stereo at 44100 Hz are 705600 bytes, so this rules out two equal but
    // empty or shortened results.
    EXPECT_GT(audio.size(), 700'000U);
    // Compared as a bool so that a failure does not print all the samples.
    EXPECT_TRUE(decoded(name) == audio);
  }
}

TEST_F(RealTools, SamplesAndDigestsAgreeWithFfmpegAndSha1sum) {
  SignalObj signal;
  ASSERT_TRUE(loadWave(signal, folder_.path(L"in.wav"), 0));
  const auto samples = signal.samples();
  // The samples are viewed as raw bytes, which must match ffmpeg's little-endian 16-bit output,
  // channels interleaved.
  EXPECT_TRUE(decoded(L"in.wav") == std::string_view(reinterpret_cast<const char*>(samples.data()),
                                                     samples.size_bytes()));

  lame(L"a.mp3", {"--tt", "Title"});
  for (const auto* name : {L"a.mp3", L"in.wav"}) {
    // sha1sum prints 40 hex digits and then the file name. The digest covers the whole file, tag
    // included.
    EXPECT_EQ(toHex(hashFile(folder_.path(name)).file.value()),
              run({"sha1sum", native(name)}).substr(0, 40));
  }
}

}  // namespace
}  // namespace velmora
