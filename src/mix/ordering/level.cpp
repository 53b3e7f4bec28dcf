/*
 * Sums a few measures into one level and orders lists by it, either by alternating two halves or
 * by turning the whole list to open at its loudest stretch. The turn keeps the cyclic order of the
 * entries, while the alternation is random within each half.
 */
#include "mix/ordering/level.h"

#include <algorithm>
#include <array>

#include "mix/chance.h"

namespace velmora {
namespace {

// Used as indices, so analysis and profile values both need at least 33 entries.
constexpr std::array<std::size_t, 4> kLevelMeasures = {12, 23, 25, 32};
constexpr std::size_t kOpeningLength = 3;

template <class Values>
double levelOfValues(const Values& values) {
  double level = 0;
  for (const std::size_t measure : kLevelMeasures) level += values[measure];
  return level;
}

double levelOf(const Song* song) { return songLevel(*song); }

double levelOf(const MixItem* item) {
  return item->getProfile() ? profileLevel(*item->getProfile()) : 0;
}

template <class Entry>
void rotateToLoudestOpening(std::span<Entry*> list) {
  const auto openingAt = [&](std::size_t start) {
    double level = 0;
    for (std::size_t i = 0; i < kOpeningLength; ++i)
      level += levelOf(list[(start + i) % list.size()]);
    return level;
  };
  std::size_t loudest = 0;
  for (std::size_t start = 1; start < list.size(); ++start) {
    // Strictly greater, so the earliest of equal openings wins.
    if (openingAt(start) > openingAt(loudest)) loudest = start;
  }
  std::rotate(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(loudest), list.end());
}

}  // namespace

double songLevel(const Song& song) { return song.isAnalysed() ? levelOfValues(song.analysis) : 0; }

double profileLevel(const Profile& profile) { return levelOfValues(profile.values); }

void orderByLevel(std::span<Song*> songs) {
  Songs sorted(songs.begin(), songs.end());
  std::ranges::stable_sort(sorted, {}, [](const Song* song) { return songLevel(*song); });

  // The middle song of an odd count falls to the loud half, which fills the even positions: five
  // songs split into 2 and 3 and come out loud, quiet, loud, quiet, loud.
  const auto quiet = std::span(sorted).first(sorted.size() / 2);
  const auto loud = std::span(sorted).subspan(quiet.size());
  shuffle(quiet);
  shuffle(loud);
  for (std::size_t i = 0; i < songs.size(); ++i) songs[i] = (i % 2 == 0 ? loud : quiet)[i / 2];
}

void rotateToLoudest(std::span<Song*> songs) { rotateToLoudestOpening(songs); }

void rotateToLoudest(std::span<MixItem*> items) { rotateToLoudestOpening(items); }

}  // namespace velmora
