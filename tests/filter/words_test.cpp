/*
 * Evaluates the words that an expression can use about a song and compares them with values set on
 * the fixture's library. The tests change the song or the context first and then read the word as
 * text or as a number, so both conversions are covered. Flags and counts are gathered for a whole
 * group of words at a time, which also shows a word that answers when it should not.
 */
#include "library/now.h"
#include "sample_songs.h"
#include "support/captured_log.h"

namespace velmora {
namespace {

using Words = SampleSongs;

struct WordValue {
  std::string_view word;
  std::string_view value;
};

TEST_F(Words, EachReadsItsOwnPartOfTheSong) {
  // The three dates differ by one, so a word that read its neighbour's date would show it.
  song.dateAdded = 1001;
  song.lastModified = 1002;
  song.setField(SongField::lastPlayed, 1003);
  song.setField(SongField::playCount, 9);
  song.setField(SongField::trackGain, -1.5);
  song.setField(SongField::albumGain, -2.5);
  song.setField(SongField::publisher, L"Caf\u00E9");
  library.setSongArtist(song, ArtistRole::composer, &library.getOrAddArtist(L"Cole"));
  library.setSongArtist(song, ArtistRole::conductor, &library.getOrAddArtist(L"Dunn"));
  library.setSongArtist(song, ArtistRole::orchestra, &library.getOrAddArtist(L"Oslo"));
  library.setSongArtist(song, ArtistRole::lyricist, &library.getOrAddArtist(L"Lyle"));
  // The buddy word takes its answer from the library set as the song's owner, here a second one
  // named Bea.
  Library feed;
  feed.setField(LibraryField::buddyName, L"Bea");
  song.setField(SongField::owner, &feed);

  // Everything is compared as text: a truth prints as 1 or 0, a gain with six decimals, and the
  // accented letter as the single byte E9. ALBUM in capitals shows that case does not matter.
  const WordValue cases[] = {
      {"name", "Harbour Lights"},
      {"ALBUM", "1999 Live"},
      {"composer conductor orchestra lyricist", "Cole Dunn Oslo Lyle"},
      {"publisher", "Caf\xE9"},
      {"path", "C:\\Music\\1999 Live\\Harbour Lights.mp3"},
      {"file = path and filename = path", "1"},
      {"partofset", "1/2"},
      {"buddy", "Bea"},
      {"length", "245"},
      {"seconds", "245"},
      {"size", "4000000"},
      {"bytes", "4000000"},
      {"bitrate", "192"},
      {"bps", "192"},
      {"added", "1001"},
      {"dateadded", "1001"},
      {"modified", "1002"},
      {"lastmodified", "1002"},
      {"lastplayed", "1003"},
      {"playcount", "9"},
      {"unplayed", "0"},
      {"trackgain", "-1.500000"},
      {"albumgain", "-2.500000"},
  };
  for (const auto& [word, value] : cases) EXPECT_EQ(textOf(word), value) << word;
}

TEST_F(Words, EachTruthFollowsItsOwnCause) {
  // Joins the words that are not zero, in the order of the list, so one comparison proves both
  // that the expected words hold and that the others do not.
  const auto truthsOf = [&](const Song& subject) {
    context.song = &subject;
    std::string truths;
    for (const char* word :
         {"vbr", "hasimage", "haslyrics", "hasanalysis", "hasdrm", "duplicate", "disabled",
          "hasfields", "hassongspot", "hasartistspot", "hasspot", "isstream"}) {
      if (numberOf(word) != 0) truths.append(truths.empty() ? "" : " ").append(word);
    }
    return truths;
  };
  Song& bare = addSong(library);
  const std::pair<SongFlag, std::string_view> flags[] = {{SongFlag::vbr, "vbr"},
                                                         {SongFlag::hasImage, "hasimage"},
                                                         {SongFlag::hasLyrics, "haslyrics"},
                                                         {SongFlag::hasAnalysisTag, "hasanalysis"},
                                                         {SongFlag::drmProtected, "hasdrm"},
                                                         {SongFlag::duplicate, "duplicate"},
                                                         {SongFlag::disabled, "disabled"}};
  for (const auto& [flag, word] : flags) {
    bare.setFlag(flag);
    EXPECT_EQ(truthsOf(bare), word);
    // Without this the word of one flag would turn up again beside the next one.
    bare.clearFlag(flag);
  }

  song.setProperty(SongField::properties, L"voxcue", L"cue.mp3");
  EXPECT_EQ(truthsOf(song), "hasfields hassongspot hasspot");
  // The cue now hangs on the artist, so hasspot follows from either source, while hasfields looks
  // at the song's own properties and stays out.
  bare.artist()->setProperty(ArtistField::properties, L"voxcue", L"cue.mp3");
  library.setSongFullLocation(bare, L"http://localhost/a.mp3");
  EXPECT_EQ(truthsOf(bare), "hasartistspot hasspot isstream");
}

TEST_F(Words, CountsLeaveOutOnlySomeOfTheStandInRecords) {
  const auto add = [&](const wchar_t* artist, const wchar_t* album, const wchar_t* genre) {
    // The library grows with each song, so its size gives every added song a different title.
    const std::wstring title = std::to_wstring(library.songs().size());
    return &addSong(library, {.title = title, .artist = artist, .album = album, .genre = genre});
  };
  // Bo ends up with eight songs on six albums in five genres, as Dub occurs twice. Album One holds
  // Bo's three songs and Cy's one: four tracks, two artists, one genre.
  const Song* real = add(L"Bo", L"One", L"Pop");
  add(L"Bo", L"One", L"Pop");
  add(L"Bo", L"One", L"Pop");
  add(L"Cy", L"One", L"Pop");
  add(L"Bo", L"Two", L"Jazz");
  add(L"Bo", L"Three", L"Soul");
  add(L"Bo", L"Four", L"Dub");
  add(L"Bo", L"Five", L"Dub");
  add(L"Bo", L"Six", L"Ska");
  const Song* untagged = add(L"VARIOUS ARTISTS", L"miscellaneous", L"Pop");
  // The fixture gathered its statistics before these songs existed, so they must be gathered again
  // before the counts are read.
  library.updateStatistics();

  const auto countsOf = [&](const Song* subject) {
    context.song = subject;
    std::vector<double> counts;
    for (const char* word : {"artisttracks", "artistalbums", "artistgenres", "albumtracks",
                             "albumartists", "albumgenres"}) {
      counts.push_back(numberOf(word));
    }
    return counts;
  };
  EXPECT_EQ(countsOf(real), (std::vector<double>{8, 6, 5, 4, 2, 1}));
  EXPECT_EQ(countsOf(untagged), (std::vector<double>{0, 1, 1, 1, 0, 1}));
}

TEST_F(Words, AcousticValuesComeBackInTheirUnits) {
  acousticWordsEnabled = true;
  // Reading this back gives 3614 / 382.59 + 110.55, about 119.998, because the stored value is a
  // whole number. That is why the check below allows 0.003.
  song.analysis[4] = 3614;  // (120 - 110.55175) * 382.5898...
  song.analysis[34] = -32767;
  EXPECT_NEAR(numberOf("tempo"), 120, 0.003);
  // The fraction of an index is dropped, so 4.9 names entry 4, the one behind tempo.
  EXPECT_EQ(numberOf("acoustic 4.9"), numberOf("tempo"));
  EXPECT_EQ(numberOf("acoustic 0"), 11913);
  EXPECT_NEAR(numberOf("acoustic 34"), 0, 1e-9);
  // One index past the end, one below zero and one too large for an int all give 0.
  for (const char* text : {"acoustic 35", "acoustic -1", "acoustic 99999999999.0"}) {
    EXPECT_EQ(numberOf(text), 0) << text;
  }
}

TEST_F(Words, NowIsTheClock) {
  // The clock is read on both sides of the evaluation, so the test holds even if it ticks in
  // between.
  const double before = now();
  const double value = numberOf("now");
  EXPECT_GE(value, before);
  EXPECT_LE(value, now());
}

TEST_F(Words, AMissingSongArtistOrAlbumGivesNothingAndNoFailure) {
  acousticWordsEnabled = true;
  const CapturedLog log;
  const Song unlinked;
  // Covers a song without artist or album as well as no song at all. Each text must give 0 and
  // leave no failure in the context.
  for (const Song* subject : {&unlinked, static_cast<const Song*>(nullptr)}) {
    context.song = subject;
    for (const char* text :
         {"year", "rating", "vbr", "track", "field bpm", "hasspot", "isstream", "artisttracks",
          "artistalbums", "artistgenres", "albumtracks", "albumartists", "albumgenres",
          "songs by men", "strlen(artist)", "strlen(album)", "strlen(buddy)", "filter nineties"}) {
      EXPECT_EQ(numberOf(text), 0) << text;
      EXPECT_FALSE(context.failed()) << text;
    }
  }
  // The loop ended on the null song, so tempo has no song to read either. The log is compared
  // whole, so exactly one message may come out of all the evaluations above.
  EXPECT_EQ(numberOf("tempo"), 0);
  EXPECT_EQ(log.text(), "Missing song reference for artist type.\n");
}

}  // namespace
}  // namespace velmora
