#include "plugin/browser/browser.h"

#include <gtest/gtest.h>
#include <ole2.h>

namespace velmora {
namespace {

TEST(Browser, ComesAndGoesEvenInAWindowWithoutArea) {
  ASSERT_EQ(OleInitialize(nullptr), S_OK);
  const HWND window =
      CreateWindowA("Static", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(embedBrowser(window));
  EXPECT_TRUE(browserNavigate(window, L""));

  unembedBrowser(window);
  unembedBrowser(window);
  EXPECT_EQ(GetWindow(window, GW_CHILD), nullptr);
  EXPECT_FALSE(browserNavigate(window, L"about:blank"));
  EXPECT_FALSE(browserWriteHtml(window, L"<p>Hello"));
  DestroyWindow(window);
  OleUninitialize();
}

}  // namespace
}  // namespace velmora
