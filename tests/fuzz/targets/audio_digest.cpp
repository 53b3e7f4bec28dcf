// The walk over the frames of an MP3 file, across the seams of its blocks.

#include "library/tags/hash/audio_digest.h"

#include "fuzz/fuzz_target.h"
#include "library/tags/hash/file_digests.h"
#include "support/song_files.h"

namespace velmora {
namespace {

constexpr std::size_t kDigestBlock = AudioDigest::kBlockSize;

void runAudioDigest(std::string_view input) {
  require(hashFile(scratchFile(L"hashed.mp3", input)).file.has_value(), "a file has no digest");
}

Seeds audioDigestSeeds() {
  Seeds seeds = {mpegFrames(2), id3Tag("", 3, 100) + mpegFrames(45) + id3v1Trailer("Old")};
  // The second frame's header lies across the first seam, cut after each of its bytes.
  const std::size_t frameSize = mpegFrames(1).size();
  for (std::size_t cut = 0; cut <= kMpegHeaderSize; ++cut) {
    seeds.push_back(std::string(kDigestBlock - frameSize - cut, '\0') + mpegFrames(3));
  }
  return seeds;
}

}  // namespace

const FuzzTarget kAudioDigestTarget = {"audio_digest", runAudioDigest, audioDigestSeeds,
                                       3 * kDigestBlock + 100};

}  // namespace velmora
