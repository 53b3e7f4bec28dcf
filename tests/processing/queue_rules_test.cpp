/*
 * Checks which queue a song, artist or genre waits in, using a library and queues in memory and
 * starting no worker threads. Sorter ties the parts together: the rules read the library and both
 * settings objects and fill the queues, and the tests take the entries out again to see what was
 * chosen. Taking also empties a queue, so one Sorter can serve several rounds.
 */
#include "processing/queues/queue_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "support/library_builder.h"

namespace velmora {
namespace {

// The order of the members matters: they are built from top to bottom, queues needs library, and
// rules needs the three before it.
struct Sorter {
  Library library;
  JobQueues queues{library};
  PipelineSettings settings;
  TransportSettings network;
  QueueRules rules{queues, settings, network};

  // Empties the queues, and tells which of them held a song.
  std::vector<SongQueue> drain() {
    using enum SongQueue;
    std::vector<SongQueue> used;
    // The result follows this order, so a list of expected queues has to name them in the same
    // order.
    for (const SongQueue queue : {nameLookup, fingerprint, analysis, verify, fpLookup, shaLookup}) {
      if (!queues.take(queue, SIZE_MAX).empty()) used.push_back(queue);
    }
    return used;
  }
};

TEST(QueueRules, ASongWaitsForWhatItLacks) {
  using enum SongQueue;
  using Queues = std::vector<SongQueue>;
  const SongFlag done = SongFlag::processed;
  const struct {
    const char* what;
    SongSpec song;
    Queues atStart, whenPut;
  } cases[] = {
      {"new", {.seconds = 10}, {nameLookup}, {nameLookup}},
      {"short", {.seconds = 9}, {fingerprint}, {fingerprint}},
      {"various", {.artist = L"VARIOUS ARTISTS"}, {fingerprint}, {fingerprint}},
      {"printed", {.fingerprint = makeFingerprint(1)}, {analysis}, {analysis}},
      {"tentative", {.analysis = level(1)}, {verify}, {verify}},
      {"to submit",
       {.analysis = level(1), .flags = done | SongFlag::submitPending},
       {fingerprint},
       {fingerprint}},
      {"done", {.analysis = level(1), .flags = done}, {}, {fingerprint}},
      {"identified", {.analysis = level(1), .flags = done | SongFlag::identifiedByDigest}, {}, {}},
      {"broken", {.flags = SongFlag::unanalyzable}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sorter sorter;
    Song& song = addSong(sorter.library, c.song);
    // With the flag set in every case, a song that skips the name lookup does so for another
    // reason, such as nine seconds instead of ten.
    song.setFlag(SongFlag::needsLookup);
    sorter.rules.stuffQueue(sorter.library, {});
    EXPECT_EQ(sorter.drain(), c.atStart);
    // The two entry points differ for "done": it gets no queue at the start, but is fingerprinted
    // when put here directly.
    sorter.rules.queueSong(song);
    EXPECT_EQ(sorter.drain(), c.whenPut);
    sorter.rules.stuffQueue(sorter.library, {.lookupsOnly = true});
    EXPECT_EQ(sorter.drain(), c.atStart == Queues{nameLookup} ? c.atStart : Queues{});
  }
}

TEST(QueueRules, ANameLookupNeedsAServerAndAnArtistOfTheSongsOwn) {
  Sorter sorter;
  const Song& song = addSong(sorter.library, {.flags = SongFlag::needsLookup});
  sorter.network.setUseServer(false);
  EXPECT_FALSE(sorter.rules.isNameLookupCandidate(song, false));
  // The second argument gets past the switched-off server, but below it does not get past the
  // artist's serverId.
  EXPECT_TRUE(sorter.rules.isNameLookupCandidate(song, true));
  song.artist()->serverId = 3799;
  EXPECT_FALSE(sorter.rules.isNameLookupCandidate(song, true));
}

TEST(QueueRules, OnlyAFilterWithConditionsExcludes) {
  Sorter sorter;
  addSong(sorter.library, {.title = L"Speech", .analysis = level(1)});
  Song& music = addSong(sorter.library, {.title = L"Music", .analysis = level(1)});
  SongFilter filter;
  sorter.rules.stuffQueue(sorter.library, {.exclude = &filter});
  // Nine is more than the two songs, so the queue is empty again before the second round.
  EXPECT_EQ(sorter.queues.take(SongQueue::verify, 9).size(), 2U);
  filter.setConditions({{FilterField::title, TextOperator::is, L"Speech"}});
  sorter.rules.stuffQueue(sorter.library, {.exclude = &filter});
  EXPECT_THAT(sorter.queues.take(SongQueue::verify, 9), testing::ElementsAre(&music));
}

TEST(QueueRules, AnArtistWithoutAServerProfileIsAskedForAgainAfterThirtyDays) {
  Sorter sorter;
  const auto artist = [&](const wchar_t* name, int daysAgo) {
    Artist* made = addSong(sorter.library, {.title = name, .artist = name}).artist();
    // The age is turned into seconds: 31 days are 2,678,400 seconds before now.
    made->lookupTime = static_cast<std::int32_t>(currentTime() - daysAgo * 86'400);
    return made;
  };
  artist(L"Recent", 30);
  artist(L"Known", 400)->serverProfile = std::make_unique<Profile>();
  Artist* stale = artist(L"Stale", 31);
  Artist* fresh = artist(L"New", 0);
  // The helper has just stamped this artist with the present time, which would leave it out; zero
  // makes it due.
  fresh->lookupTime = 0;
  sorter.rules.stuffArtists(sorter.library);
  EXPECT_THAT(sorter.queues.takeArtists(9), testing::UnorderedElementsAre(stale, fresh));
}

TEST(JobQueues, ARemovedSongTakesItsArtistAndGenreOutOfEveryQueue) {
  Sorter sorter;
  Song& song = addSong(sorter.library, {.fingerprint = makeFingerprint(1)});
  sorter.rules.stuffQueue(sorter.library, {.shaBatches = true});
  sorter.rules.queueSong(song);
  sorter.rules.stuffArtists(sorter.library);
  sorter.rules.stuffGenres(sorter.library);
  EXPECT_EQ(sorter.queues.getQueueStatusText(), L"0 / 0 / 2");

  // Only the library is told of the removal, so the queues have to learn of it from there. The
  // song was the only one of its artist and genre.
  sorter.library.removeSong(song);
  EXPECT_TRUE(sorter.drain().empty());
  EXPECT_TRUE(sorter.queues.takeArtists(9).empty());
  EXPECT_TRUE(sorter.queues.takeGenres(9).empty());
}

}  // namespace
}  // namespace velmora
