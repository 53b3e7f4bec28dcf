/*
 * Checks how the bars of a rhythm are matched against style entries and how the two best styles
 * are ranked. Each case builds a rhythm from onset masks, gives the style table to Init and then
 * runs the detection, an order that the last check shows to be required.
 */
#include "analysis/rhythm/style_obj.h"

#include <gmock/gmock.h>

#include "bars.h"
#include "core/error.h"

namespace velmora {
namespace {

using testing::FieldsAre;

StyleObj styleOf(const std::vector<BarOnsets>& bars,
                 std::vector<StyleEntry> styles = builtInStyles()) {
  StyleObj style;
  style.Init(std::move(styles));
  style.DetermineFromRhythm(rhythmOf(bars));
  return style;
}

TEST(Style, BarFitsFromAnyStartAndWithItsHighRowOneStepOff) {
  const std::pair<BarOnsets, std::string_view> cases[] = {
      {barWith({3, 7, 11, 15}, {1, 2, 9}), "FourFloor"},
      {barWith({0, 8}, {5, 13}), "TwoTwo"},
      {barWith({4, 12}, {7, 15}), "TwoTwo"},
      {barWith({0, 8}, {6, 14}), "NoDetection"},
      {barWith({0, 6, 8}, {4, 12}), "Standard1"},
      {barWith({0, 6, 10, 13}, {4, 7, 9, 12}), "Houserap"},
      {barWith({}), "NoDetection"},
  };
  for (const auto& [bar, name] : cases) EXPECT_EQ(styleOf({bar}).Best().name, name);
}

TEST(Style, ScoresAreSharesOfAllBarsAndTiesGoToTheEarlierStyle) {
  std::vector<BarOnsets> bars(3, barWith({0, 4, 8, 12}));
  bars.resize(9, barWith({0, 8}, {4, 12}));
  bars.resize(10);
  // Six of ten bars fit, as the empty bar counts in the total.
  EXPECT_THAT(styleOf(bars).Best(), FieldsAre("General", "TwoTwo", 2, 0.6));
  EXPECT_THAT(styleOf(bars).Second(), FieldsAre("General", "FourFloor", 1, 0.3));

  const StyleObj tied = styleOf({barWith({0, 4, 8, 12}, {4, 9, 12})});
  EXPECT_THAT(tied.Best(), FieldsAre("General", "FourFloor", 1, 1.0));
  EXPECT_THAT(tied.Second(), FieldsAre("Dance", "70s", 25, 1.0));
  EXPECT_THAT(styleOf({}).Best(), FieldsAre("NoDetection", "NoDetection", 0, 0.0));
}

TEST(Style, ToleratedMismatchesCountInPartUpToFour) {
  StyleEntry fourFloor = builtInStyles().front();
  fourFloor.SetRowTolerance(0, 1);
  // The first bar lacks one onset and counts half, the second lacks two and counts nothing: 0.5 /
  // 2 = 0.25.
  EXPECT_EQ(styleOf({barWith({0, 4, 8}), barWith({0, 4})}, {fourFloor}).Best().score, 0.25);

  fourFloor.SetRowTolerance(1, 4);
  // The setter accepts the tolerance; the error comes when the style is put to use.
  EXPECT_THROW(styleOf({barWith({0})}, {fourFloor}), KestravError);
  EXPECT_THROW(StyleObj().DetermineFromRhythm({}), KestravError);
}

}  // namespace
}  // namespace velmora
