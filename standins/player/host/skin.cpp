/*
 * Supplies the skin: colours, a dialog hook and a font for the plug-in through skinService, and
 * paintWith for the host's own windows. The hook and the button drawing use paintWith as well, so
 * text and background come from one place.
 */
#include "standins/player/host/skin.h"

#include <array>

#include "standins/player/host/window.h"

namespace velmora::standin {
namespace {

constexpr COLORREF kSkinPanel = RGB(0x2B, 0x31, 0x3D);

// Text is the one colour told apart; any other request gets the background.
int __cdecl skinColour(SkinColour colour) {
  return colour == SkinColour::text ? kSkinText : kSkinBackground;
}

void drawButton(const DRAWITEMSTRUCT& button) {
  RECT area = button.rcItem;
  const bool pressed = button.itemState & ODS_SELECTED;
  FillRect(button.hDC, &area, paintWith(button.hDC, pressed ? kSkinBackground : kSkinRaised));
  std::array<char, 128> label{};
  // The buffer holds 127 characters and the final zero; a longer label is cut.
  GetWindowTextA(button.hwndItem, label.data(), label.size());
  DrawTextA(button.hDC, label.data(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// For the colour messages a dialog procedure returns the brush itself as its result.
INT_PTR __cdecl skinDialog(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC: return numberFrom(paintWith(pointerFrom<HDC__>(wParam), kSkinPanel));
    case WM_DRAWITEM: drawButton(*pointerFrom<const DRAWITEMSTRUCT>(lParam)); return TRUE;
    default: return FALSE;
  }
}

HFONT newSkinFont() {
  // A negative height asks for characters 12 units high, without the extra spacing of the cell.
  const LOGFONTA font{.lfHeight = -12, .lfCharSet = DEFAULT_CHARSET, .lfFaceName = "Tahoma"};
  return CreateFontIndirectA(&font);
}

}  // namespace

HBRUSH paintWith(HDC canvas, COLORREF background) {
  SetTextColor(canvas, kSkinText);
  SetBkColor(canvas, background);
  SetDCBrushColor(canvas, background);
  // The stock brush takes its colour from the canvas, so it needs no deleting but paints this
  // colour only there.
  return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

LRESULT skinService(SkinService service) {
  switch (service) {
    case SkinService::colours: return numberFrom(SkinColourFunction{skinColour});
    case SkinService::dialogHook: return numberFrom(SkinDialogHook{skinDialog});
    case SkinService::font: return numberFrom(newSkinFont());
  }
  return 0;
}

}  // namespace velmora::standin
