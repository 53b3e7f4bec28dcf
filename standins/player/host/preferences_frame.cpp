/*
 * Shows the plug-in's dialog inside a frame that is sized to fit it. The frame lives as long as
 * this object and is only shown and hidden, while the page is created by open and destroyed by
 * close.
 */
#include "standins/player/host/preferences_frame.h"

#include <utility>

namespace velmora::standin {
namespace {

constexpr DWORD kPreferencesStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr int kPageMargin = 10;

}  // namespace

PreferencesFrame::PreferencesFrame(HWND owner)
    : window_("Preferences", kPreferencesStyle, {}, owner,
              [this](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
                if (message != WM_CLOSE) return std::nullopt;
                // Answering 0 keeps WM_CLOSE from the default procedure, which would destroy the
                // frame.
                close();
                return 0;
              }) {}

void PreferencesFrame::open(const PrefsPageRecord& record) {
  // Records are compared by address, so an equal copy does not count. An open page is left alone.
  if (page_ || &record != record_) return;
  page_ = CreateDialogA(record.moduleInstance, MAKEINTRESOURCEA(record.dialogId), window_.handle(),
                        record.dialogProc);
  SetWindowPos(page_, nullptr, kPageMargin, kPageMargin, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);

  RECT frame{};
  GetWindowRect(page_, &frame);
  // A page of 300 by 200 needs a client area of 320 by 220; the caption and borders come on top.
  InflateRect(&frame, kPageMargin, kPageMargin);
  AdjustWindowRect(&frame, kPreferencesStyle, FALSE);
  SetWindowPos(window_.handle(), HWND_TOP, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_SHOWWINDOW);
}

void PreferencesFrame::close() {
  if (page_) DestroyWindow(std::exchange(page_, nullptr));
  ShowWindow(window_.handle(), SW_HIDE);
}

}  // namespace velmora::standin
