/*
 * Builds a small library of two songs, a filter by year and a mix, and points an evaluation
 * context at them, so that a test can turn expression text straight into a number or a string. A
 * test picks another subject by changing the context or the songs before it evaluates. The
 * definitions of power words, the expression fields and the acoustic switch live outside the
 * fixture, so the destructor puts them back for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "filter/expression_field_slots.h"
#include "filter/filter_context.h"
#include "filter/parse_expression.h"
#include "filter/power_words.h"
#include "filter/value_text.h"
#include "support/library_builder.h"
#include "support/temp_dir.h"
#include "support/test_files.h"

namespace velmora {

// The songs, filter, param and mix that docs/expressions.md describes.
class SampleSongs : public testing::Test {
 protected:
  SampleSongs() {
    song.setField(SongField::rating, 4);
    song.setField(SongField::partOfSet, L"1/2");
    song.setProperty(SongField::properties, L"mood", L"calm");
    song.setProperty(SongField::properties, L"bpm", L"92.5 or so");
    song.artist()->serverValue = 3;  // A woman.
    seed.setField(SongField::playCount, 12);
    seed.setProperty(SongField::properties, L"mood", L"wild");
    library.updateStatistics();

    auto nineties = std::make_unique<SongFilter>();
    nineties->setName(L"Nineties");
    nineties->setConditions({{FilterField::year, NumberOperator::between, L"1990", L"1999"}});
    library.addFilter(std::move(nineties));

    context.seedSong = &seed;
    context.mix = &mix;
    context.loadInputs({{{L"variety", 0.25}}});
  }

  ~SampleSongs() override {
    readPowerWords("");
    clearExpressionFields();
    acousticWordsEnabled = false;
  }

  // Throws instead of returning null, since numberOf and textOf dereference the tree at once.
  // GoogleTest reports the exception as a failure with the text in it.
  static ExprPtr parse(std::string_view text, ScannerMode mode = ScannerMode::songs) {
    ExprPtr tree = parseExpression(text, mode);
    if (!tree) throw std::invalid_argument("Does not parse: " + std::string(text));
    return tree;
  }

  // The folder goes when this returns, so the definitions have to be read while it still exists.
  static void readPowerWords(std::string_view text) {
    const TempDir folder;
    writeFile(folder.path(L"words.txt"), text);
    readPowerWordsFile(folder.path(L"words.txt"));
  }

  double numberOf(std::string_view text) { return context.evaluateNumber(*parse(text)); }
  std::string textOf(std::string_view text) { return nodeValueText(*parse(text), context); }

  // Members are built in this order: the songs need the library, the mix needs the seed, and the
  // context needs the library and the song.
  Library library;
  Song& song = addSong(library, {.title = L"Harbour Lights",
                                 .artist = L"Ann Marlow",
                                 .album = L"1999 Live",
                                 .genre = L"Folk Rock",
                                 .track = 7,
                                 .year = 1999,
                                 .seconds = 245,
                                 .bitrate = 192});
  Song& seed = addSong(library, {.title = L"Gravel",
                                 .artist = L"The Quarrymasters",
                                 .genre = L"Blues",
                                 .track = 2,
                                 .year = 1972});
  std::vector<Song*> mix{&seed};
  FilterContext context{&library, &song};
};

}  // namespace velmora
