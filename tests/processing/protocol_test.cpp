/*
 * Pins the byte format of the messages exchanged with the server. Requests are built from known
 * songs, names and ids and compared with hex written out by hand; replies go the other way, from
 * hex through the readers. The helpers wrap a body in its class name, which each message starts
 * with. Further tests cut replies short or damage them and expect an Error, while a reply of
 * another class is passed over without one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/error.h"
#include "core/session_id.h"
#include "core/streams/memory_streams.h"
#include "processing/protocol/client_identity.h"
#include "processing/protocol/replies.h"
#include "processing/protocol/requests.h"
#include "support/captured_log.h"
#include "support/library_builder.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

// Text is preceded by its length in two bytes, high byte first. That byte is fixed at 0 here, so
// the helper serves texts of up to 255 bytes: "T" becomes 00 01 54.
Bytes streamText(const std::string& text) {
  return concat(Bytes{0, static_cast<std::uint8_t>(text.size())}, bytesOf(text));
}

Bytes message(const std::string& name, const std::string& hex) {
  return concat(streamText("music.cpp.server." + name), fromHex(hex));
}

std::string times(int count, const std::string& hex) {
  std::string all;
  while (count-- > 0) all += hex;
  return all;
}

template <typename Block>
Block filledWith(std::uint8_t byte) {
  Block block;
  block.fill(byte);
  return block;
}

// The second byte is 0 for a client with neither a name nor a header id; the header test below has
// both and expects 06 there.
const std::string kHeader = "02 00 564d4958 ";
// 35 values of two bytes, each 5, which is how level(5) looks on the wire.
const std::string kValues = times(35, "0005");

TEST(Requests, SongRecordHasItsOptionalFieldsInOrder) {
  Library library;
  Song& song = addSong(library, {.title = L"T",
                                 .artist = L"\u00c4",
                                 .album = L"L",
                                 .genre = L"G",
                                 .path = L"C:\\a.b.mp3",
                                 .composer = L"C",
                                 .track = 7,
                                 .year = 1999,
                                 .seconds = 200,
                                 .analysis = level(5),
                                 .flags = SongFlag::processed | SongFlag::hasRecordingId});
  library.setSongArtist(song, ArtistRole::lyricist, &library.getOrAddArtist(L"Y"));
  // Set after the lyricist but expected before it in the bytes: the order of the record is fixed
  // and does not follow the order of the calls.
  library.setSongArtist(song, ArtistRole::conductor, &library.getOrAddArtist(L"D"));
  song.setFileDigest(filledWith<Sha1Digest>(0xf1));
  song.recordingId = filledWith<RecordingId>(0x1d);
  song.setFingerprint({.keys = {9, 8, 7, 6}});
  // The session id is global and part of the request, so it needs a known value. As eight bytes,
  // -2 reads fffffffffffffffe.
  sessionId = -2;

  // Some fields can be read off: 07cf is the year 1999, 0007 the track and 000000c8 the 200
  // seconds. The path "a.b.mp3" yields "mp3", the part after the last dot, and the artist's one
  // letter takes two bytes in UTF-8.
  const std::string head = "0a" + kHeader + "fffffffffffffffe 00000001" +
                           "04 07cf d7 000143 000144 000159" + times(20, "f1") + "00036d7033" +
                           times(16, "1d") + "0007 000154 0002c384 00014c 000147 000000c8";
  const std::string print = "01 01" + times(280, "0000") + "09080706";
  // The same song is sent in four ways that differ only at the end. Lookups by name and digest
  // carry neither print nor values, a fingerprint lookup adds the print, and a submission adds
  // both.
  const std::tuple<LookupKind, std::string, std::string> cases[] = {
      {LookupKind::name, "NameLookupRequest", "00 00"},
      {LookupKind::sha, "SHALookupRequest", "00 00"},
      {LookupKind::fingerprint, "FPLookupRequest", print + "00"},
      {LookupKind::submit, "SubmitAnalysisRequest", print + "01" + kValues},
  };
  const Song* songs[] = {&song};
  for (const auto& [kind, name, tail] : cases) {
    EXPECT_EQ(toHex(makeSongRequest(kind, songs)), toHex(message(name, head + tail)));
  }
}

TEST(Requests, OtherClassesHaveTheirBytes) {
  const std::wstring names[] = {L"A", L"B"};
  const RecordingId ids[] = {filledWith<RecordingId>(7)};
  const TagFeedback feedback[] = {{3, 4, L"A", L""}};
  EXPECT_EQ(makeGenreRequest(names),
            message("GenreRequest", "01" + kHeader + "00000002 000141 000142"));
  EXPECT_EQ(makeArtistRequest(names),
            message("ArtistRequest", "04 00" + kHeader + "00000002 000141 000142"));
  // 3799 is ed7 in hex. A request by id differs from one by name in its class name and in its
  // second byte, 01 instead of 00.
  EXPECT_EQ(makeArtistIdRequest(3799),
            message("ArtistIDRequest", "04 01" + kHeader + "00000001 00000ed7"));
  EXPECT_EQ(makeRecordingIdRequest(ids),
            message("RecordingIDLookupRequest", "01" + kHeader + "00000001" + times(16, "07")));
  EXPECT_EQ(makeCdRequest("1"), message("CDRequest", "01 000131"));
  EXPECT_EQ(makeTagFeedbackRequest(feedback),
            message("TagFeedbackRequest", "01 00000001 01 00000003 00000004 000141 0000"));
}

// Each pair of digits becomes one byte with its second digit in the high half, so "01" is sent as
// 10 and "23" as 32. Capital letters count the same as small ones.
TEST(Requests, HeaderIdIsReadLowHalfFirst) {
  ClientIdentity client{.clientCode = 1, .clientName = L"N"};
  ASSERT_TRUE(client.setHeaderId(L"0123456789abcdefABCDEF0000000000", 9));
  MemoryDataOutput out;
  writeRequestHeader(out, client);
  EXPECT_EQ(out.takeBytes(), fromHex("02 06 00000001 00014e 09 1032547698badcfe badcfe0000000000"));

  EXPECT_FALSE(client.setHeaderId(L"0123456789abcdefABCDEF000000000g", 9));
  // A refused id also clears the valid one that was set before.
  EXPECT_FALSE(client.headerId);
  EXPECT_FALSE(client.setHeaderId(L"01", 9));
}

TEST(Replies, EveryVersionOfASongResponseHasItsOwnHead) {
  const std::string unusedLong = "1111111111111111";
  const std::string limit = "00000032 22222222" + unusedLong;
  // The version byte alone does not settle the layout: 01 is followed by eight more bytes in a
  // batch reply but not in a single one, so the caller has to name the form. Versions 04 and 06
  // bring the batch limit, where 00000032 is 50; the others leave it at 0.
  const std::tuple<std::string, SongReplyForm, int> cases[] = {
      {"01", SongReplyForm::single, 0},
      {"01" + unusedLong, SongReplyForm::batch, 0},
      {"03" + unusedLong, SongReplyForm::single, 0},
      {"04" + limit, SongReplyForm::single, 50},
      {"06 33333333" + limit, SongReplyForm::batch, 50},
  };
  for (const auto& [head, form, batchLimit] : cases) {
    const auto response =
        readSongResponse(message("SongResponse", head + "00000001 01 00000002" + kValues), 1, form);
    ASSERT_TRUE(response) << head;
    EXPECT_EQ(response->batchLimit, batchLimit);
    EXPECT_EQ(response->results.at(0).values, level(5));
  }
}

// Two records of different versions. Their flags, 0d and 06, share the bit of value 4, yet only
// the record of version 03 ends with the 16 bytes of a recording id.
Bytes fullSongResponse() {
  const std::string print = times(280, "0001") + "01020304";
  return message("SongResponse", "01 00000002  02 00000009 0000000d" + print +
                                     "03 00000008 00000006" + kValues + times(16, "1d"));
}

TEST(Replies, ARecordingIdFollowsOnlyFromResultVersionThree) {
  const auto results = readSongResponse(fullSongResponse(), 2, SongReplyForm::single)->results;
  ASSERT_EQ(results.size(), 2U);
  EXPECT_TRUE(results[0].confirmed);
  EXPECT_FALSE(results[0].recordingId);
  // The four key bytes of a reply are read in reverse, 01 02 03 04 as 4, 3, 2, 1, whereas a
  // request writes the keys in their own order.
  EXPECT_EQ(results[0].fingerprint->keys, (Fingerprint::Keys{4, 3, 2, 1}));
  EXPECT_EQ(results[1].serverValue, 8);
  EXPECT_EQ(results[1].recordingId, filledWith<RecordingId>(0x1d));
}

// The reply announces two records, but one item was sent, so the second has no song to belong to.
TEST(Replies, RecordsBeyondTheItemsSentAreLeftOut) {
  EXPECT_EQ(readSongResponse(fullSongResponse(), 1, SongReplyForm::single)->results.size(), 1U);
}

// A version 01 reply goes straight to its count, and its record ends after the two numbers and a
// byte. Version 03 puts the genre version 4 and the batch limit 5 ahead, and its record goes on
// with ids and names.
TEST(Replies, OlderArtistRecordsHaveFewerFields) {
  const auto first =
      readArtistResponse(message("ArtistResponse", "01 00000001 00000007 00000008 00"), 1);
  EXPECT_FALSE(first->genreVersion);
  EXPECT_EQ(first->results.at(0).serverId, 7);
  EXPECT_FALSE(first->results.at(0).details);

  const auto third =
      readArtistResponse(message("ArtistResponse",
                                 "03 00000004 00000005 00000000 00000001  00000007 00000008 00"
                                 "00000001 00000009 0000000a 000141 000142"),
                         1);
  EXPECT_EQ(third->genreVersion, 4);
  EXPECT_EQ(third->batchLimit, 5);
  EXPECT_EQ(third->results.at(0).details->ids, std::vector{9});
  EXPECT_EQ(third->results.at(0).details->name, L"A");
}

TEST(Replies, DiscRecordsOfEveryVersionAreRead) {
  SongIdentity newest{L"T", L"A", L"L", L"G", L"c", L"d", L"y", L"o", L"wav", 3, 2001, 60};
  newest.audioDigest = filledWith<Sha1Digest>(2);
  MemoryDataOutput record;
  writeSongIdentityRecord(record, newest);
  const std::string names = "000154 000141 00014c 000147 0000003c";
  // The first record carries a print of 564 bytes, 280 values of two bytes and 4 keys, and then 35
  // values. Neither appears in the result, but both must be skipped correctly for the next record
  // to be found. Version 02 puts the track number before the names.
  const auto tracks = readCdResponse(
      message("CDResponse", "01 00000003  01" + names + "01" + times(564, "00") + "01" + kValues +
                                "02 0003" + names + "00 00" + toHex(record.bytes())));

  const SongIdentity oldest{
      .title = L"T", .artist = L"A", .album = L"L", .genre = L"G", .seconds = 60};
  SongIdentity second = oldest;
  second.track = 3;
  // The extension is in the written record, but the reader is expected not to hand it on.
  newest.extension.clear();
  EXPECT_EQ(tracks, (std::vector{oldest, second, newest}));
}

// A reader passes over a class that is not its own without throwing, so one call can try a reply
// of any class, and an error comes from a reader that took it for its own.
void readAsEveryReply(const Bytes& reply) {
  readSongResponse(reply, 2, SongReplyForm::single);
  readGenreResponse(reply, 2);
  readArtistResponse(reply, 2);
  readCdResponse(reply);
  readOkResponse(reply);
}

TEST(Replies, DamageIsRefused) {
  const std::string artist = "00000001 00000007 00000008";
  // Among these are unknown versions, counts of 7fffffff with no records behind them, and a
  // profile of 35 doubles that are NaN.
  const Bytes replies[] = {
      message("SongResponse", "00 00000000"),
      message("SongResponse", "07" + times(24, "00")),
      message("SongResponse", "01 00000001 04 00000000 00000000"),
      message("SongResponse", "01 7fffffff 01 00000000"),
      message("GenreResponse", "01 00000000 00000000 00000001 00000001"),
      message("ArtistResponse", "01" + artist + "01" + times(35, "7ff8000000000000") + "00000001"),
      message("ArtistResponse", "03" + times(12, "00") + artist + "00 7fffffff 00000000"),
      message("CDResponse", "01 7fffffff"),
      message("OKResponse", "02 00000000"),
      message("ErrorResponse", "02 00 0000"),
  };
  for (const Bytes& reply : replies) EXPECT_THROW(readAsEveryReply(reply), Error) << toHex(reply);

  const Bytes whole = fullSongResponse();
  // The cuts start right after the class name, since a reply without a whole name belongs to no
  // class and would be ignored, not refused. Two items are passed as sent, so both records are
  // needed and each shorter length must fail.
  for (auto end = whole.begin() + std::ssize(message("SongResponse", "")); end != whole.end();
       ++end) {
    EXPECT_THROW(readAsEveryReply(Bytes(whole.begin(), end)), Error) << end - whole.begin();
  }
}

// Class names are compared with regard to case, so "okresponse" is ignored without a log line, and
// so is an empty reply. Only the text of the real error, "No", is logged.
TEST(Replies, AnErrorIsLoggedAndAnotherClassIgnored) {
  const CapturedLog log;
  EXPECT_FALSE(readOkResponse(message("ErrorResponse", "01 05 00024e6f 0000000000000000")));
  EXPECT_FALSE(readOkResponse(message("okresponse", "01 0000000000000000")));
  EXPECT_FALSE(readOkResponse({}));
  EXPECT_EQ(log.text(), "No\n");
}

}  // namespace
}  // namespace velmora
