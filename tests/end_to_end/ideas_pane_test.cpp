/*
 * Checks which page the ideas pane shows as the user moves from help to a mix to a selected song,
 * and that hiding the pane outlasts a restart. The tests ask the embedded browser for its location
 * instead of trusting what the plug-in meant to open. Navigation takes time, so they poll for a
 * part of the address.
 */
#include "core/text/encoding.h"
#include "end_to_end/plugin_fixture.h"
#include "plugin/browser/browser.h"

namespace velmora::standin {
namespace {

using testing::HasSubstr;

class IdeasPane : public PluginFixture {
 protected:
  HWND pane() { return control(player().view(), IDC_VIEW_PANE); }

  // Where the browser control itself says it is.
  std::string address() {
    // Runs through the player because the browser is a COM object that belongs to the thread of
    // its window.
    return player().call([window = pane()](Host&) {
      // Stays null when there is no browser, which SysFreeString accepts.
      BSTR text = nullptr;
      if (const auto browser = browserOf(window)) browser->get_LocationURL(&text);
      std::string address = wideToMultiByte(text);
      SysFreeString(text);
      return address;
    });
  }

  std::string waitForAddressWith(const std::string& part) {
    waitUntil(
        "an address with " + part, [&] { return address().find(part) != std::string::npos; },
        std::chrono::seconds(10));
    return address();
  }
};

TEST_F(IdeasPane, ShowsTheHelpThenTheFirstSongThenTheSelection) {
  startProcessed();
  player().openView();
  EXPECT_THAT(waitForAddressWith("index.htm"), HasSubstr("Lumatrelle"));

  player().sendRecords({collection().front()});
  EXPECT_THAT(waitForAddressWith("title="),
              AllOf(HasSubstr("/winamp?title=Anchor&album=Amber+Tide+I&artist=Amber+Tide&data="),
                    testing::EndsWith("&v=1")));

  selectRows(list(), {3});
  waitForAddressWith("title=" + titles()[3]);
}

TEST_F(IdeasPane, StaysHiddenOnceTheUserHidesIt) {
  startWithMix();
  EXPECT_TRUE(IsWindowVisible(pane()));
  EXPECT_EQ(viewText(IDC_VIEW_IDEAS), "Hide Ideas");
  player().click(player().view(), IDC_VIEW_IDEAS);

  // A second player on the same home, so the hidden state must come from the saved settings.
  startWithMix();
  EXPECT_FALSE(IsWindowVisible(pane()));
  EXPECT_EQ(viewText(IDC_VIEW_IDEAS), "Show Ideas");
}

}  // namespace
}  // namespace velmora::standin
