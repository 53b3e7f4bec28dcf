/*
 * Paints a button from the DRAWITEMSTRUCT that came with WM_DRAWITEM: first the background, then
 * the centred caption over it.
 */
#include "plugin/windows/owner_drawn.h"

namespace velmora {
namespace {

constexpr COLORREF kLinkColour = RGB(0, 0, 220);
constexpr COLORREF kPressedLinkColour = RGB(220, 0, 0);

bool isPressed(const DRAWITEMSTRUCT& button) { return (button.itemState & ODS_SELECTED) != 0; }

void drawCentredText(const DRAWITEMSTRUCT& button, const std::wstring& text, COLORREF colour) {
  RECT area = button.rcItem;
  // Otherwise the text would stand on a box in the device context's background colour.
  SetBkMode(button.hDC, TRANSPARENT);
  SetTextColor(button.hDC, colour);
  // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an ampersand as it
  // is.
  DrawTextW(button.hDC, text.c_str(), -1, &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

void drawPlainButton(const DRAWITEMSTRUCT& button, const std::wstring& text) {
  RECT area = button.rcItem;
  DrawFrameControl(button.hDC, &area, DFC_BUTTON,
                   DFCS_BUTTONPUSH | (isPressed(button) ? DFCS_PUSHED : 0));
  drawCentredText(button, text, GetSysColor(COLOR_BTNTEXT));
}

void drawLink(const DRAWITEMSTRUCT& button, const std::wstring& text) {
  FillRect(button.hDC, &button.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  drawCentredText(button, text, isPressed(button) ? kPressedLinkColour : kLinkColour);
}

}  // namespace velmora
