/*
 * Holds a fixed table of rhythm styles, written as strings of marks, and expands it into style
 * entries. Each definition gives a low and a high row, which are parsed mark by mark into the
 * cells of a new entry, along with its genre, name and optional alias. A fresh vector is built on
 * each call, in table order.
 */
#include "analysis/rhythm/style_entry.h"

namespace velmora {
namespace {

// Sixteenths grouped by beats: 'x' needs an onset, '.' must have none, '?' may have one.
struct StyleDefinition {
  // Both rows are read from sixteenth 0 on, and the spaces between beats are skipped. In "x...
  // ..x. x... ..?." the onsets at 0, 6 and 8 are required and the one at 14 is optional.
  std::string_view low;
  std::string_view high;
  std::string_view genre;
  std::string_view name;
  std::string_view alias = {};
};

// An entry's position sets its number, so inserting or moving a line renumbers those after it. A
// name is not unique by itself: "Shuffle" stands under Rock, Country and RB, so it takes the genre
// as well to tell these apart.
constexpr StyleDefinition kStyleDefinitions[] = {
    {"x... x... x... x...", "???? ???? ???? ????", "General", "FourFloor"},
    {"x... .... x... ....", ".... x... .... x...", "General", "TwoTwo"},
    {"x... ..x. x... ..?.", ".... x... .... x...", "Rock", "Standard1"},
    {"x... .... x.x. ..?.", ".... x... .... x...", "Rock", "Standard2"},
    {"x... ..x. ..x? ..x.", ".... x... .... x...", "Rock", "Metal1"},
    {"x... ..x. x.x. ..x.", ".... x... .... x...", "Rock", "Metal2"},
    {"x... ...x x.x. ..?.", ".... x... .... x...", "Rock", "Funk1"},
    {"x..x ..x. .... ..?.", ".... x... .... x...", "Rock", "Stadium1", "Fusion2b"},
    {"x..x ..x. .xx. ..x.", ".... x... .... x...", "Rock", "Stadium2"},
    {"x..x ..x. .xx. ...x", ".... x... .... x...", "Rock", "Stadium2b"},
    {"x.x. ...x .xx. ..x.", ".... x... .... x...", "Rock", "PowerPop"},
    {"x... ...x .xx. ..?.", ".... x... .... x...", "Rock", "PowerPop2"},
    {"x.x. ...x .x.x ....", ".... x... .... x...", "Rock", "Motown"},
    {"x.x. ..x. x.x. ..x.", ".... x... .... x...", "Rock", "Heavy"},
    {"x... .... x... ....", ".... x... .... x.x.", "Rock", "60sPop"},
    {"x... .... .... ....", ".... x.x. .... x...", "Rock", "Twist"},
    {"x... ...x x... ...?", ".... x... .... x...", "Rock", "Shuffle", "Funk1C"},
    {"x..x x..x x..x x..x", ".... x... .... x...", "Rock", "Blues"},
    {"x..x .... x..x .x.x", ".... x... .... x...", "Rock", "FunkSwing"},
    {"x... ...x .x.. ...x", ".... x... .... x...", "Rock", "Fusion1"},
    {"x..x ..x. ..x. ....", ".... x... .... x...", "Rock", "Fusion2"},
    {"x..x .... x..x ....", ".... x... .... x...", "Rock", "PowerShuffle"},
    {"x..x x... x..x x...", ".... ..x. .... ..x.", "Country", "Train"},
    {"x... ...x ...x ....", ".... x... .... x...", "Country", "Shuffle"},
    {"x... x... x... x...", ".... x... .x.. x...", "Dance", "70s"},
    {"x... ..x. .... ....", ".... x... .... x.?.", "Jazz", "Ballad"},
    {"x... ...x .... ....", ".... x... .... .x..", "Jazz", "Syncopate"},
    {"x... .... .... ...x", ".... x... .... x...", "Jazz", "OldSwing"},
    {"x... ..x. x... ..x.", ".... x... ..x. ....", "Latin", "Bossa"},
    {"x... ..x. ..x. .x..", ".... x..? .x.. x...", "RB", "Houserap"},
    {"x... ...x .... ...x", ".... .... x..x ....", "RB", "Shuffle"},
};

void setStyleRow(StyleEntry& style, int row, std::string_view sixteenths) {
  int step = 0;
  for (const char mark : sixteenths) {
    // A '.' sets nothing and leaves the cell as a new entry has it, but still advances the step.
    if (mark == 'x') style.SetCell(step, row, StyleEntry::Onset::required);
    if (mark == '?') style.SetCell(step, row, StyleEntry::Onset::either);
    // Only a space keeps the step where it is, so any other character takes up a sixteenth.
    if (mark != ' ') ++step;
  }
}

}  // namespace

std::vector<StyleEntry> builtInStyles() {
  std::vector<StyleEntry> styles;
  for (const StyleDefinition& definition : kStyleDefinitions) {
    // Numbers start at 1: the vector is still empty when the first style is made.
    StyleEntry style(static_cast<int>(styles.size()) + 1);
    style.SetGenre(definition.genre);
    style.SetName(definition.name);
    if (!definition.alias.empty()) style.SetAlias(definition.alias);
    setStyleRow(style, ProfileStats::kLowRow, definition.low);
    setStyleRow(style, ProfileStats::kHighRow, definition.high);
    styles.push_back(std::move(style));
  }
  return styles;
}

}  // namespace velmora
