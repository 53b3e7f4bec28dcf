/*
 * Runs song filters against one known song and checks their verdicts, their chains and references,
 * their stored form, and the field texts and sort orders that rest on the same fields. The fixture
 * hands each filter to the library, because conditions that refer to another filter look it up
 * there by name. Most cases then go through matchesChain, with the song and the library both at
 * hand. Cases that need special values set them on the song before any filter is evaluated.
 */
#include "library/filters/song_filter.h"

#include <gmock/gmock.h>

#include <ctime>
#include <sstream>

#include "core/streams/memory_streams.h"
#include "library/filters/expression_fields.h"
#include "library/filters/field_order.h"
#include "library/filters/filter_names.h"
#include "library/now.h"
#include "support/library_builder.h"
#include "support/library_checks.h"
#include "support/test_bytes.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Field = FilterField;

// What a lone condition does to its filter; a neutral one decides nothing itself, so the result
// depends on how the filter combines its conditions.
enum class Verdict { unmet, met, neutral };

// Gives the first second of a day in the local time zone. A tm counts months from 0 and years from
// 1900, so 28 February 1999 goes in as month 1 and year 99.
std::int32_t localMidnight(int month, int day, int year) {
  std::tm date{.tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
  return static_cast<std::int32_t>(std::mktime(&date));
}

struct Filters : testing::Test {
  // The library takes over the filter, and the reference returned is to the one it holds. The
  // empty name can be used again and again, as verdictOn does twice for each condition.
  SongFilter& add(const std::wstring& name, std::vector<Condition> conditions, bool all = true) {
    auto filter = std::make_unique<SongFilter>();
    filter->setName(name);
    filter->setConditions(std::move(conditions), all);
    return library.addFilter(std::move(filter));
  }

  bool passes(const SongFilter& filter) { return filter.matchesChain(&library, &song); }

  // Puts the condition alone into a filter that needs all of its conditions and into one that
  // needs any. A condition that is met or unmet gives the same answer in both; one that is left
  // out of the count does not.
  Verdict verdictOn(const Condition& condition) {
    const bool underAll = passes(add({}, {condition}, true));
    const bool underAny = passes(add({}, {condition}, false));
    if (underAll != underAny) return Verdict::neutral;
    return underAll ? Verdict::met : Verdict::unmet;
  }

  // Operator 0 asks that the song pass the named filter, and 1 that it fail it.
  static Condition reference(std::wstring name, bool matches = true) {
    return {Field::filter, matches ? 0 : 1, std::move(name)};
  }

  // Must stay above song, whose initializer adds to this library.
  Library library;
  Song& song = addSong(library, {.title = L"Caf\u00E9 Blue",
                                 .composer = L"Bach",
                                 .track = 3,
                                 .year = 1999,
                                 .seconds = 187,
                                 .flags = SongFlag::hasImage});
  // This condition holds for the fixture's song and the next one does not; the tests below use the
  // pair as fixed true and false parts.
  const Condition yes{Field::year, NumberOperator::equals, L"1999"};
  const Condition no{Field::year, NumberOperator::isZero};
};

TEST_F(Filters, EveryOperatorOfEveryType) {
  using enum Verdict;
  song.setField(SongField::rating, 3);
  song.setField(SongField::partOfSet, L"2/3");
  // Three days back lies within the last 4 days and outside the last 2.
  song.setField(SongField::lastPlayed, now() - 3 * 86400);
  // The song is added in the last second of 28 February and modified in its first, so the date
  // operators are tried at both edges of one day: neither time may count as before or after it.
  song.dateAdded = localMidnight(2, 28, 1999) + 86399;
  song.lastModified = localMidnight(2, 28, 1999);
  add(L"Never", {no});

  // A rating is also written as stars, so three of them equal 3, but not for a track. Numbers are
  // read up to the first character that does not fit: " +3x" is 3, and "2/3" is 2. Two billion
  // days reach back further than 32-bit seconds can, and must still include the song. Operator
  // numbers that a field's type does not know are neutral for numbers, dates and filter
  // references, yet met for texts and flags; unknown fields are neutral.
  const std::pair<Condition, Verdict> cases[] = {
      {{Field::title, TextOperator::contains, L"CAFE"}, met},
      {{Field::title, TextOperator::doesNotContain, L""}, unmet},
      {{Field::genre, TextOperator::is, L"rock"}, met},
      {{Field::composer, TextOperator::isNot, L"BACH"}, unmet},
      {{Field::genre, TextOperator::startsWith, L"rocks"}, unmet},
      {{Field::file, TextOperator::endsWith, L".MP3"}, met},
      {{Field::conductor, TextOperator::isEmpty}, met},
      {{Field::title, 7}, met},
      {{Field::rating, NumberOperator::equals, L"***"}, met},
      {{Field::rating, NumberOperator::differs, L" +3x"}, unmet},
      {{Field::track, NumberOperator::equals, L"***"}, unmet},
      {{Field::length, NumberOperator::greater, L"187"}, unmet},
      {{Field::partOfSet, NumberOperator::less, L"3"}, met},
      {{Field::year, NumberOperator::between, L"1999", L"1999"}, met},
      {{Field::playCount, NumberOperator::isZero}, met},
      {{Field::year, 6}, neutral},
      {{Field::added, DateOperator::on, L"02/28/1999"}, met},
      {{Field::modified, DateOperator::notOn, L"2/28/1999"}, unmet},
      {{Field::added, DateOperator::after, L"02/28/1999"}, unmet},
      {{Field::modified, DateOperator::after, L"02/27/1999"}, met},
      {{Field::modified, DateOperator::before, L"02/28/1999"}, unmet},
      {{Field::added, DateOperator::between, L"01/01/1999", L"02/28/1999"}, met},
      {{Field::lastPlayed, DateOperator::inLastDays, L"4"}, met},
      {{Field::lastPlayed, DateOperator::notInLastDays, L"2"}, met},
      {{Field::lastPlayed, DateOperator::inLastDays, L"2000000000"}, met},
      {{Field::added, 7}, neutral},
      {{Field::hasImage, FlagOperator::isSet}, met},
      {{Field::hasLyrics, 9}, met},
      {{Field::enabled, FlagOperator::isSet}, met},
      {reference(L"NEVER"), unmet},
      {reference(L"never", false), met},
      {reference(L"Absent", false), met},
      {{Field::filter, 2, L"Never"}, neutral},
      {{Field{45}, 0}, neutral},
      {{Field{-1}, 0}, neutral},
  };
  for (const auto& [condition, expected] : cases) {
    EXPECT_EQ(verdictOn(condition), expected)
        << "field " << static_cast<int>(condition.field) << ", operator " << condition.operation;
  }
}

TEST_F(Filters, CombineNegateAndChain) {
  // One met condition is enough here, even behind two unmet ones.
  SongFilter& any = add(L"Any", {no, no, yes}, false);
  SongFilter& empty = add(L"Empty", {});
  EXPECT_TRUE(passes(any));
  EXPECT_FALSE(passes(add(L"All", {yes, no})));
  any.setNegate(true);
  empty.setNegate(true);
  // The null song gets the same answers as the real one: the negated filter refuses it, and the
  // empty filter passes it although negated.
  EXPECT_FALSE(passes(any) || any.matches(&library, nullptr));
  EXPECT_TRUE(passes(empty) && empty.matches(&library, nullptr));

  SongFilter link(FilterKind::link);
  link.setNext(&any);
  // The chain runs from empty through link to any, and next() steps over the link. Closing the
  // ring leaves any without a successor.
  empty.setNext(&link);
  any.setNext(&empty);
  EXPECT_EQ(empty.next(), &any);
  EXPECT_FALSE(any.next()) << "a ring";
  // The empty filter passes by itself, but the chain also asks any, which is negated and refuses
  // the song.
  EXPECT_FALSE(passes(empty));
}

TEST_F(Filters, CyclesAndTanglesGiveAnAnswer) {
  // A and B refer to each other, and B to itself. Were a reference back into a running evaluation
  // taken as unmet, B would fail and A with it; taken as met, it would let C pass below. The
  // expected answers need it left out of the count.
  SongFilter& a = add(L"A", {reference(L"B"), yes});
  add(L"B", {reference(L"A"), reference(L"B", false)});
  EXPECT_TRUE(passes(a));
  EXPECT_FALSE(passes(add(L"C", {reference(L"C"), no}, false)));
  EXPECT_THAT(namesOfFiltersReferringTo(library, L"B"), ElementsAre(L"A", L"B"));
  // Here capitals matter, although a condition finds its filter by name whatever the case.
  EXPECT_FALSE(a.refersToFilter(library, L"b"));
  EXPECT_TRUE(a.clearFilterReferences(L"B"));
  EXPECT_FALSE(a.refersToFilter(library, L"B"));
  // The name A is already taken for this purpose, so the lower-case a gets a number.
  EXPECT_EQ(makeUniqueFilterName(library, L"a"), L"a 2");

  // Followed to the end, this would take 2 to the power of 1000 steps.
  for (int i = 0; i < 1000; ++i) {
    const Condition next = reference(std::to_wstring(i + 1));
    add(std::to_wstring(i), {next, next});
  }
  EXPECT_TRUE(passes(*library.findFilterByName(L"0")));
}

TEST_F(Filters, FileShowsOnlyItsPathTimeAndSize) {
  const CandidateFile file{L"C:\\a.mp3", localMidnight(3, 1, 1999), 500};
  // A field that a file lacks reads as empty text, so the title is empty. A date added, a flag and
  // a filter reference simply fail, even where the flag is asked to be not set.
  const std::pair<Condition, bool> cases[] = {
      {{Field::file, TextOperator::contains, L"a.mp3"}, true},
      {{Field::title, TextOperator::isEmpty}, true},
      {{Field::size, NumberOperator::equals, L"500"}, true},
      {{Field::modified, DateOperator::after, L"02/28/1999"}, true},
      {{Field::added, DateOperator::after, L"02/28/1999"}, false},
      {{Field::hasImage, FlagOperator::isNotSet}, false},
      {reference(L"Absent"), false},
  };
  for (const auto& [condition, expected] : cases) {
    EXPECT_EQ(add({}, {condition}).matchesFile(file), expected)
        << static_cast<int>(condition.field);
  }
}

TEST_F(Filters, DatesMustBeDates) {
  // The 7 is a number of days, so it need not be a date.
  EXPECT_TRUE(add({}, {yes, {Field::added, DateOperator::inLastDays, L"7"}}).isValid());
  EXPECT_FALSE(add({}, {{Field::added, DateOperator::on, L"1999-01-01"}}).isValid());
  // Both ends of a range must be dates; the second one breaks off after the month.
  EXPECT_FALSE(add({}, {{Field::added, DateOperator::between, L"01/01/1999", L"01/"}}).isValid());
}

TEST_F(Filters, OlderRecordsKeepTheDefaultsOfWhatTheyLack) {
  // One condition: field 5, operator 4 and the texts 1 and 2, each text a two-byte length followed
  // by its characters.
  const Bytes conditions = fromHex("00 00000001 00000005 00000004 000131 000132");
  // The first byte is the version, and writing brings each record to version 5. Version 2 brings
  // the name, and each later one puts a further byte ahead of the older ones. What a record lacks
  // is filled in: an empty name, 01 for the byte next to the name and 00 for the two before it.
  const std::pair<const char*, const char*> cases[] = {
      {"01", "05 00 00 01 0000"},
      {"02 00013c", "05 00 00 01 00013c"},
      {"03 00 00013c", "05 00 00 00 00013c"},
      {"04 01 00 00013c", "05 00 01 00 00013c"},
  };
  for (const auto& [stored, rewritten] : cases) {
    const Bytes record = concat(fromHex(stored), conditions);
    MemoryDataInput in(record);
    SongFilter filter;
    filter.read(in);
    MemoryDataOutput out;
    filter.write(out);
    EXPECT_EQ(out.takeBytes(), concat(fromHex(rewritten), conditions)) << stored;
    // The record has a single condition, so asking for the text of a second one gives an empty
    // text.
    EXPECT_EQ(std::tuple(filter.getIndex2(0), filter.getString2(0), filter.getString1(1)),
              std::tuple(4, L"2", L""));
  }
  std::ostringstream xml;
  add(L"R&B", {yes}).writeXml(xml);
  EXPECT_EQ(xml.str(), "<filter name=\"R&amp;B\">\n</filter>\n");
}

TEST_F(Filters, FieldTexts) {
  song.setField(SongField::rating, 2);
  song.dateAdded = 30 * 86400;
  const Song& bare = addSong(library, {.artist = L"", .album = L"", .seconds = 0, .bitrate = 0});
  library.updateStatistics();
  // Each row holds the text for the full song and for the bare one. Zero shows as no text for
  // length, track, bitrate and rating, while 187 seconds become 3:07.
  const std::tuple<Field, const wchar_t*, const wchar_t*> cases[] = {
      {Field::length, L"3:07", L""},     {Field::track, L"3", L""},
      {Field::bitrate, L"128kbps", L""}, {Field::rating, L"**", L""},
      {Field::composer, L"Bach", L""},   {Field::size, L"4,000,000", L"4,000,000"},
      {Field::lastPlayed, L"", L""},     {Field::enabled, L"Yes", L"Yes"},
      {Field::duplicate, L"No", L"No"},  {Field::albumTracks, L"1", L"1"},
      {Field::artistTracks, L"1", L"1"}, {Field{45}, L"", L""},
  };
  for (const auto& [field, ofSong, ofBare] : cases) {
    EXPECT_EQ(getFieldText(song, field), ofSong) << static_cast<int>(field);
    EXPECT_EQ(getFieldText(bare, field), ofBare) << static_cast<int>(field);
  }
  // Thirty days after 1 January 1970, written without leading zeros.
  EXPECT_EQ(getFieldText(song, Field::added), L"1/31/1970");
  // As numbers these fields are 0 for the song without artist and album, although its two track
  // counts show as 1 in the texts above.
  for (const Field field : {Field::artistTracks, Field::albumTracks, Field::albumArtists}) {
    EXPECT_EQ(std::tuple(getFieldNumber(song, field), getFieldNumber(bare, field)),
              std::tuple(1, 0));
  }
}

TEST_F(Filters, ExpressionFieldsComeFromWhoeverSuppliesThem) {
  // Registers itself while it lives and withdraws at the end, so no later test reaches a destroyed
  // object. Slot 0 answers for field 33 and slot 1 for field 34.
  struct Supplied : ExpressionFields {
    Supplied() { setExpressionFields(this); }
    ~Supplied() override { setExpressionFields(nullptr); }
    std::optional<FieldType> typeOf(std::size_t slot) const override {
      if (slot > 1) return std::nullopt;
      return slot == 0 ? FieldType::number : FieldType::text;
    }
    double numberOf(std::size_t, const Song& asked) const override { return asked.track / -2.0; }
    std::wstring textOf(std::size_t, const Song&) const override { return std::wstring(300, L'x'); }
  } supplied;
  // Track 3 gives -1.5, which is cut towards zero to -1; rounding down would give -2.
  EXPECT_EQ(verdictOn({Field{33}, NumberOperator::equals, L"-1"}), Verdict::met);
  // Of the 300 characters supplied, only the first 259 are compared.
  EXPECT_EQ(verdictOn({Field{34}, TextOperator::is, std::wstring(259, L'x')}), Verdict::met);
  // A slot that nobody supplies reads as empty text.
  EXPECT_EQ(verdictOn({Field{42}, TextOperator::isEmpty}), Verdict::met);
}

TEST_F(Filters, SongsSortByAFieldAndItsSecondKeys) {
  std::vector<Song*> songs = {
      &addSong(library, {.title = L"a", .artist = L"The Bees", .album = L"Y", .track = 10}),
      &addSong(library, {.title = L"b", .artist = L"The Bees", .album = L"Y", .track = 9}),
      &addSong(library, {.title = L"c", .artist = L"The Bees", .album = L"X", .track = 11}),
      &addSong(library, {.title = L"d", .artist = L"Cats", .track = 1})};
  // The leading "The" is ignored, so Bees come before Cats. Within one artist the album decides, X
  // before Y, and then the track, 9 before 10.
  std::ranges::sort(songs, SongFieldOrder{Field::artist});
  EXPECT_THAT(titlesOf(songs), ElementsAre(L"c", L"b", L"a", L"d"));
  // Descending, with tracks compared as numbers: 11, 10, 9, 1. Compared as text, 9 would come
  // first.
  std::ranges::sort(songs, SongFieldOrder{Field::track, false});
  EXPECT_THAT(titlesOf(songs), ElementsAre(L"c", L"a", L"b", L"d"));
}

}  // namespace
}  // namespace velmora
