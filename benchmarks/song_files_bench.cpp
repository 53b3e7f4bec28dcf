// Hashing song files and opening their tags, on MP3 files from lame.

#include <stdexcept>
#include <string>
#include <vector>

#include "benchmarks/support/bars.h"
#include "benchmarks/support/timing.h"
#include "library/tags/hash/file_digests.h"
#include "library/tags/id3/id3_reader.h"
#include "support/heap/counting_heap.h"
#include "support/posix/run_tool.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora::bench {
namespace {

using Command = std::vector<std::string>;

constexpr std::size_t kLongFileSize = 60'000'000;

// Throws when the tool fails, so that a failed call is never timed as a fast one. The command must
// not be empty, as its first word is the program to run.
void mustRun(const Command& command) {
  if (!runTool(command).succeeded()) throw std::runtime_error("cannot run " + command[0]);
}

// Makes "short.mp3", and "long.mp3" from the same stream over and over.
void encode(const TempDir& folder, Command options) {
  // The options of the kind go between the fixed ones and the two paths, as in "lame --quiet -q 9
  // --add-id3v2 --tt Title -t -b 192 in.wav short.mp3". They are taken by value, so the caller's
  // list stays as it was.
  options.insert(options.begin(), {"lame", "--quiet", "-q", "9", "--add-id3v2", "--tt", "Title"});
  options.insert(options.end(), {folder.nativePath(L"in.wav"), folder.nativePath(L"short.mp3")});
  mustRun(options);

  const std::string once = readTextFile(folder.path(L"short.mp3"));
  std::string bytes;
  while (bytes.size() < kLongFileSize) bytes += once;
  // Both files start with the same tag and stream and differ only in length, which is what
  // measureOpening compares.
  writeFile(folder.path(L"long.mp3"), bytes);
}

void measureHashing(Bars& bars, const TempDir& folder) {
  const auto hash = [&] { keep(hashFile(folder.path(L"long.mp3"))); };
  const double ours = timeRepeated(hash).wall;
  // Wall time on both sides, because the CPU time leaves out programs that this process starts.
  const double theirs = timeRepeated([&] {
                          mustRun({"sha1sum", folder.nativePath(L"long.mp3")});
                        }).wall;
  bars.figure("hashFile, both digests", kLongFileSize / ours / 1e6, "MB/s");
  bars.atMost("hashFile / sha1sum", ours / theirs, 4);
  // A bar of 64 kB for a file of 60 MB holds only if the file is read piece by piece.
  bars.atMost("hashFile, peak heap in kB", static_cast<double>(heapUseOf(hash).peakBytes) / 1e3,
              64);
}

void measureOpening(Bars& bars, const TempDir& folder, const std::string& kind) {
  const auto timeToOpen = [&](std::wstring_view name) {
    return timeRepeated([&] {
             // Asking for the bitrate makes sure that the reader has found the audio stream; zero
             // means that it has not.
             if (newID3Reader(folder.path(name), false)->getBitrate() == 0)
               throw std::runtime_error("no stream in " + kind);
           })
        .cpu;
  };
  const double longTime = timeToOpen(L"long.mp3");
  bars.figure("open tags, " + kind, longTime * 1e6, "us");
  // Opening should cost about the same however long the file is, so reading through all 60 MB
  // would miss this bar by far.
  bars.atMost("open tags, " + kind + ", 60 MB / 10 s", longTime / timeToOpen(L"short.mp3"), 2);
}

}  // namespace

void measure(Bars& bars) {
  const TempDir folder;
  // With -R the noise is the same on each run. The tremolo swings its loudness once a second.
  mustRun({"sox", "-R", "-n", "-r", "44100", "-c", "2", "-b", "16", folder.nativePath(L"in.wav"),
           "synth", "10", "pinknoise", "tremolo", "1", "100", "gain", "-6"});

  // lame's -t leaves out the Xing header, so only the last kind has one. Resampling to 22.05 kHz
  // is what makes the first kind MPEG-2.
  const std::pair<std::string, Command> kinds[] = {
      {"MPEG-2", {"-t", "-b", "64", "--resample", "22.05"}},
      {"CBR", {"-t", "-b", "192"}},
      {"VBR", {"-t", "-V", "2"}},
      {"Xing", {"-V", "2"}}};
  for (const auto& [kind, options] : kinds) {
    // Overwrites the files of the kind before, so each kind is measured before the next is
    // encoded, and the hashing below gets the last one.
    encode(folder, options);
    measureOpening(bars, folder, kind);
  }
  measureHashing(bars, folder);
}

}  // namespace velmora::bench
