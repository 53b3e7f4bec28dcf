/*
 * Fixes the SHA-1 digests of whole files and of the audio inside them. Audio is read in blocks of
 * 8192 bytes and hashed frame by frame, so the results depend on where a frame falls relative to a
 * block's end. framesEnding places three frames exactly there, and the expected values are spelled
 * out as slices of the same bytes. The irregular results are part of the contract, as digests
 * already stored must still match.
 */
#include "library/tags/hash/file_digests.h"

#include "song_fixture.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

class Digests : public SongFixture {
 protected:
  static constexpr std::size_t kBlock = 8192;

  // Three frames after junk; the first ends `shortBy` bytes before the end of the first block.
  std::string framesEnding(int shortBy) {
    // A frame has 417 bytes. A negative shortBy moves the first frame across the boundary, so -100
    // leaves 317 bytes in the first block and 100 in the second.
    return std::string(kBlock - 417 - shortBy, 'j') + frames_;
  }
  std::optional<Sha1Digest> audioDigestOf(const std::string& bytes) {
    return hashFile(put(bytes)).audio;
  }

  const std::string frames_ = mpegFrames(3);
};

TEST_F(Digests, Sha1GivesThePublishedValues) {
  EXPECT_EQ(toHex(sha1OfText("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(toHex(sha1OfText("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  Sha1 inPieces;
  // 5000 pieces of 193 and 5000 of 7 make one million letters, a published test case. The uneven
  // sizes cross the 64-byte blocks of SHA-1 at changing offsets.
  for (int i = 0; i < 10'000; ++i) inPieces.update(std::string(i % 2 ? 7 : 193, 'a'));
  EXPECT_EQ(toHex(inPieces.finish()), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST_F(Digests, TheAudioDigestLeavesTheTagsOut) {
  const std::string audio = mpegFrames(100);
  const std::string file = id3Tag(id3TextFrame("TIT2", "Song")) + audio + id3v1Trailer("Song");
  const FileDigests digests = hashFile(put(file));
  EXPECT_EQ(digests.file, sha1OfText(file));
  EXPECT_EQ(digests.audio, sha1OfText(audio));
}

TEST_F(Digests, OnlyLowerCaseMp3FilesWithFramesHaveAnAudioDigest) {
  EXPECT_EQ(hashFile(put(frames_, L"upper.MP3")).audio, std::nullopt);
  EXPECT_EQ(hashFile(put("")).file, sha1OfText(""));
  EXPECT_EQ(hashFile(put("")).audio, std::nullopt);
  EXPECT_EQ(hashFile(folder_.path(L"missing.mp3")).file, std::nullopt);
  // For another extension the caller gives the offset: hashing starts after the 4 bytes of "head".
  EXPECT_EQ(hashFileAt(put("headaudio", L"a.m4a"), 4).audio, sha1OfText("audio"));
}

// Stored digests depend on every one of these.
TEST_F(Digests, TheIrregularCasesAtABlockBoundaryStay) {
  EXPECT_EQ(audioDigestOf(framesEnding(0)), sha1OfText(frames_));
  // A frame header has 4 bytes. With 0 or 4 bytes left in the block the next header is whole; with
  // 1 to 3 it is split, which gives the special cases below.
  EXPECT_EQ(audioDigestOf(framesEnding(4)), sha1OfText(frames_));
  for (const int shortBy : {1, 2}) {
    const std::string secondTwice =
        frames_.substr(417, 417) + frames_.substr(417 + shortBy, 417 - shortBy);
    EXPECT_EQ(audioDigestOf(framesEnding(shortBy)), sha1OfText(secondTwice + frames_.substr(834)));
  }
  // With three bytes left, the second frame is missing from the digest altogether.
  EXPECT_EQ(audioDigestOf(framesEnding(3)),
            sha1OfText(frames_.substr(0, 417) + frames_.substr(834)));
}

TEST_F(Digests, TheIrregularCasesOfDamagedAndMpeg2StreamsStay) {
  // A last frame that is cut short is completed from the block before.
  const std::string cut = framesEnding(-100).substr(0, kBlock + 30);
  // 317 + 30 = 347 bytes of the frame exist. The other 70 are what the previous block left in the
  // buffer at offsets 30 to 99, which is junk.
  EXPECT_EQ(audioDigestOf(cut), sha1OfText(frames_.substr(0, 347) + std::string(70, 'j')));

  // After a block without frames, the search starts where an older frame ended in its block.
  const std::string gap =
      framesEnding(-100).substr(0, kBlock + 100) + std::string(kBlock - 100, 'j');
  const std::string first = frames_.substr(0, 417);
  // The older frame ended at offset 100 of its block, so the search in the third block starts
  // there. It misses the frame at offset 0 and first meets the one at 417.
  EXPECT_EQ(audioDigestOf(gap + frames_), sha1OfText(first + frames_.substr(417)));

  const std::string mpeg2 = mpegFrame("\xFF\xF3\x80\xC4", 208) + std::string(300, 'j');
  // The frame is 208 bytes long but 417 are hashed, so 209 bytes of what follows it are included.
  EXPECT_EQ(audioDigestOf(mpeg2), sha1OfText(mpeg2.substr(0, 417)));
}

}  // namespace
}  // namespace velmora
