// Besides its checks, this leaves a picture of each window in screenshots/, beside the DLL.

#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

#include "end_to_end/plugin_fixture.h"

namespace velmora::standin {
namespace {

// A control that has been checked already, with its area in screen coordinates.
struct Placed {
  std::string text;
  RECT area;
};

// Ignores case, as window class names do. If the name cannot be read, the buffer stays empty and
// matches nothing.
bool hasClass(HWND window, const char* name) {
  char actual[32] = "";
  GetClassNameA(window, actual, sizeof actual);
  return lstrcmpiA(actual, name) == 0;
}

// Measures in the control's own font, since a fresh device context has another one selected.
// DT_CALCRECT draws nothing but sets the rectangle, which starts at 0, so its right edge is the
// width. The old font goes back before the context is released.
int textWidth(HWND window) {
  const HDC canvas = GetDC(window);
  const HFONT before = SelectFont(canvas, GetWindowFont(window));
  RECT area{};
  DrawTextA(canvas, windowText(window).c_str(), -1, &area, DT_CALCRECT | DT_SINGLELINE);
  SelectFont(canvas, before);
  ReleaseDC(window, canvas);
  return area.right;
}

void expectTidy(HWND dialog) {
  RECT inside{};
  GetClientRect(dialog, &inside);
  // GetWindowRect reports screen coordinates, so the client area has to be converted before the
  // two can be compared.
  MapWindowRect(dialog, HWND_DESKTOP, &inside);
  std::vector<Placed> placed;
  for (HWND child = GetFirstChild(dialog); child; child = GetNextSibling(child)) {
    const bool isButton = hasClass(child, "Button");
    // The button type is a number within the style, not a flag, so it must be masked out first.
    // Group boxes are left out because they are meant to surround other controls.
    const bool isGroupBox = isButton && (GetWindowStyle(child) & BS_TYPEMASK) == BS_GROUPBOX;
    if (!IsWindowVisible(child) || isGroupBox) continue;

    Placed control{windowText(child)};
    GetWindowRect(child, &control.area);
    SCOPED_TRACE(control.text);
    RECT shared{};
    // The part shared with the dialog equals the control only if the control lies wholly inside.
    IntersectRect(&shared, &control.area, &inside);
    EXPECT_TRUE(EqualRect(&shared, &control.area)) << "sticks out";
    if (isButton || hasClass(child, "Static")) {
      EXPECT_LE(textWidth(child), control.area.right - control.area.left);
    }
    // Only earlier controls are in the list, so each pair is compared once. Rectangles that merely
    // touch do not intersect.
    for (const Placed& other : placed) {
      EXPECT_FALSE(IntersectRect(&shared, &control.area, &other.area)) << "covers " << other.text;
    }
    placed.push_back(control);
  }
}

// Answers the request for the skin service with 0, as if there were none, and passes on everything
// else. lParam is a LibraryRequest only with this message, which is why the message is tested
// first.
LRESULT CALLBACK withoutSkin(HWND library, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
  const bool asksForSkin = message == kLibraryRequestMessage &&
                           static_cast<LibraryRequest>(lParam) == LibraryRequest::skinService;
  return asksForSkin ? 0 : DefSubclassProc(library, message, wParam, lParam);
}

class Appearance : public PluginFixture {
 protected:
  // The dialog may be a page inside another window, so the picture is taken of its top-level
  // window. CreateDirectoryA fails harmlessly when the folder exists.
  void inspect(const std::string& name, HWND dialog) {
    SCOPED_TRACE(name);
    expectTidy(dialog);
    const std::string folder = besideProgram("..\\screenshots");
    CreateDirectoryA(folder.c_str(), nullptr);
    saveScreenshot(GetAncestor(dialog, GA_ROOT), folder + '\\' + name + ".png");
  }

  // Inspects before the click, since pressing the button leaves the page.
  void inspectThenPress(const std::string& name, int button) {
    const HWND page = player().waitForDialogWith(button);
    inspect(name, page);
    player().click(page, button);
  }
};

TEST_F(Appearance, NothingInTheViewOrThePreferencesIsClippedOrCovered) {
  startProcessed();
  inspect("view_empty", player().openView());
  player().sendRecords({collection().front()});
  inspect("view_ideas", player().view());
  player().click(player().view(), IDC_VIEW_IDEAS);
  inspect("view_mix", player().view());
  inspect("preferences", player().openPreferences());
}

TEST_F(Appearance, WithoutASkinTheListIsWhiteOnBlack) {
  startProcessed();
  // SetWindowSubclass works only on the thread that owns the window, hence the call through the
  // player. It has to come before the songs are sent.
  player().call([](Host& host) { SetWindowSubclass(host.library().handle(), withoutSkin, 0, 0); });
  player().sendRecords({collection().front()});
  EXPECT_EQ(ListView_GetTextColor(list()), RGB(255, 255, 255));
  EXPECT_EQ(ListView_GetBkColor(list()), RGB(0, 0, 0));
  inspect("view_unskinned", player().view());
}

TEST_F(Appearance, NothingInTheWizardIsClippedOrCovered) {
  const LookupServer server;
  // A stalled server keeps the processing from finishing before its cancel button is inspected and
  // pressed; the fault is lifted once that is done.
  server.setFault("stall");
  useServer(server);
  start();
  player().click(player().openView(), IDC_VIEW_PROCESSING);
  inspectThenPress("wizard_welcome", IDC_WELCOME_NEXT);
  inspectThenPress("wizard_start", IDC_START_START);
  player().click(player().dialogWith(IDC_START_CANCEL), IDC_START_CANCEL);
  server.setFault("none");
  inspectThenPress("wizard_confirm", IDC_CONFIRM_NO);
  inspect("wizard_finish", player().waitForDialogWith(IDC_FINISH_ENJOY));
}

}  // namespace
}  // namespace velmora::standin
