/*
 * Checks what a server's answer does to a song, first by applying hand-made results directly and
 * then by talking to a LookupServer that the test owns. The direct tests fix which values win over
 * which, and what each kind of lookup may prove about a song. The fixture connects a client to the
 * server, and its helper submits a song's values there. Tests that look songs up therefore submit
 * first, then ask by title or recording id and recognise the answer by its level.
 */
#include <gtest/gtest.h>

#include "processing/lookups/apply_results.h"
#include "processing/lookups/lookup_client.h"
#include "support/captured_log.h"
#include "support/library_builder.h"
#include "support/lookup_server.h"

namespace velmora {
namespace {

// Confirmed values replace tentative ones, but a guess only fills a song that has none, and a
// processed song keeps what it has. For example, level 1 meets a guess of level 2 and stays 1,
// while the same song takes 2 from a confirmed result. A confirmed result without values leaves
// the song's state as it was.
TEST(SongResults, ValuesReplaceOnlyWeakerOnes) {
  const SongSpec fresh;
  const SongSpec tentative{.analysis = level(1)};
  const SongSpec processed{.analysis = level(1), .flags = SongFlag::processed};
  const SongResult guess{.values = level(2)};
  const SongResult certain{.confirmed = true, .values = level(2)};
  const SongResult empty{.confirmed = true};
  const struct {
    const SongSpec& song;
    const SongResult& result;
    SongState state;
    int level;
  } cases[] = {
      {fresh, guess, SongState::analysed, 2},        {fresh, certain, SongState::processed, 2},
      {fresh, empty, SongState::waiting, 0},         {tentative, guess, SongState::analysed, 1},
      {tentative, certain, SongState::processed, 2}, {tentative, empty, SongState::analysed, 1},
      {processed, certain, SongState::processed, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Library library;
    Song& song = addSong(library, c.song);
    applySongResult(library, song, c.result, LookupKind::fingerprint);
    EXPECT_EQ(song.getState(), c.state);
    EXPECT_EQ(song.analysis, level(c.level));
    // In this table level 2 comes only from a result, so a tag write must be pending exactly when
    // the song took the server's values.
    EXPECT_EQ(song.has(SongFlag::tagWritePending), c.level == 2);
  }
}

// The same unconfirmed result is applied as the answer to three kinds of lookup. After a name
// lookup the server value stays 0, no recording id is set and the file digest is kept. The other
// two kinds identify the song, after which the digest field is gone. The lookup counts as done in
// all three cases.
TEST(SongResults, ANameProvesNoIdentityAndOnlyADigestBringsAPrint) {
  const SongResult result{7, false, level(2), RecordingId{9}, makeFingerprint(1)};
  for (const LookupKind kind : {LookupKind::name, LookupKind::fingerprint, LookupKind::sha}) {
    Library library;
    Song& song = addSong(library, {.flags = SongFlag::needsLookup});
    song.setFileDigest(Sha1Digest{1});
    applySongResult(library, song, result, kind);

    const bool identified = kind != LookupKind::name;
    EXPECT_FALSE(song.has(SongFlag::needsLookup));
    EXPECT_EQ(song.serverValue, identified ? 7 : 0);
    EXPECT_EQ(song.has(SongFlag::hasRecordingId), identified);
    EXPECT_EQ(song.has(SongFlag::identifiedByDigest), identified);
    EXPECT_EQ(song.hasField(SongField::fileDigest), !identified);
    EXPECT_EQ(song.fingerprint() != nullptr, kind == LookupKind::sha);
  }
}

class LookupClientTest : public testing::Test {
 protected:
  // The length doubles as the level of the values, so a later answer shows which song it belongs
  // to: level(12) can only come from the song of 12 seconds.
  Song& submit(const wchar_t* title, int seconds) {
    Song& song = addSong(library_, {.title = title,
                                    .seconds = seconds,
                                    .analysis = level(seconds),
                                    .flags = SongFlag::processed | SongFlag::submitPending});
    client_.talkToServer({library_, song});
    return song;
  }

  // Members are built in this order and destroyed in reverse: the settings come from the running
  // server, the transport is made from the settings, and the client from the transport and the
  // limits.
  const LookupServer server_;
  TransportSettings settings_{server_.directSettings()};
  Transport transport_{settings_};
  BatchLimits limits_;
  LookupClient client_{transport_, limits_};
  Library library_;
};

// Ten seconds is the first length accepted. The song of 9 seconds stays pending and accounts for
// the single log line.
TEST_F(LookupClientTest, SubmitsNoSongUnderTenSeconds) {
  const CapturedLog log;
  EXPECT_TRUE(submit(L"Nine", 9).has(SongFlag::submitPending));
  EXPECT_FALSE(submit(L"Ten", 10).has(SongFlag::submitPending));
  EXPECT_EQ(log.text(), "Unexpected song less than 10 seconds in SubmitAnalysis\n");
}

TEST_F(LookupClientTest, ABatchKeepsItsOrderWhenASongLeavesIt) {
  submit(L"One", 11);
  submit(L"Two", 12);
  Library other;
  Song& one = addSong(other, {.title = L"One"});
  Song& two = addSong(other, {.title = L"Two"});
  Song& unknown = addSong(other, {.title = L"Three"});
  const Watched<Song> batch(other, {&one, &unknown, &two});
  // The song leaves the library after the batch was formed, so the answers must still meet the
  // right songs: the second title gets level 12 although the first place is gone, and the title
  // that was never submitted gets nothing.
  other.removeSong(one);

  EXPECT_TRUE(client_.doMultipleLookups(batch, LookupKind::name));
  EXPECT_EQ(two.analysis, level(12));
  EXPECT_FALSE(unknown.isAnalysed());
  EXPECT_EQ(limits_.nameLookupBatchSize, 25);
  EXPECT_EQ(limits_.fpLookupBatchSize, 10);
}

TEST_F(LookupClientTest, DescribesArtistsAndGenres) {
  const Song& song = addSong(library_, {.artist = L"Bj\u00f6rn \u266b", .genre = L"Folk"});
  Artist& artist = *song.artist();
  client_.talkToServerArtists({library_, artist});
  client_.talkToServerGenres({library_, *song.genre()});

  EXPECT_EQ(library_.genreVersion(), 7);
  EXPECT_EQ(song.genre()->serverValue2, 4);
  EXPECT_GT(song.genre()->lookupTime, 0);
  ASSERT_TRUE(artist.serverProfile);
  EXPECT_EQ(artist.serverProfile->values[34], 0.34);
  EXPECT_EQ(artist.serverProfile->sampleCount, 12);
  EXPECT_EQ(*artist.getField(ArtistField::serverIds),
            (IdList{artist.serverId + 1, artist.serverId + 2}));
  EXPECT_TRUE(artist.hasServerId());
  EXPECT_GT(artist.lookupTime, 0);
  // Asks for the name by the id that the artist lookup has just stored, so this must come after
  // it.
  EXPECT_EQ(client_.getNameFromServer(library_, artist.serverId), artist.name());
}

TEST_F(LookupClientTest, AsksByRecordingIdAndByDisc) {
  // An empty id still takes a place in the answer. Results are matched to ids by position, so the
  // first entry is empty and the second holds the submitted values.
  const RecordingId ids[] = {RecordingId{}, submit(L"One", 11).recordingId};
  const auto found = client_.doRecordingIdLookups(ids);
  ASSERT_TRUE(found && found->size() == 2);
  EXPECT_FALSE(found->front());
  EXPECT_EQ(found->back()->analysis, level(11));

  EXPECT_EQ(client_.getCDInfo("1 150").at(0).title, L"One");
  const TagFeedback feedback[] = {{1, 2, L"Uno", L"One"}};
  EXPECT_TRUE(client_.sendTagFeedback(feedback));
}

}  // namespace
}  // namespace velmora
