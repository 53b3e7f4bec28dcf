/*
 * Leads the user through a welcome, a start and a finish page, each a modal dialog, then makes the
 * mix and starts processing. The start page runs the lookups, whose end arrives in lookupsEnded()
 * and accepts or closes the page, which lets welcomeWizard() go on. A cancel during the run asks
 * for confirmation on a fourth page, and passInterrupted_ tells lookupsEnded() that the run was
 * stopped for that question.
 */
#include "plugin/wizard/welcome_wizard.h"

#include <commctrl.h>

#include "plugin/mixing/texts.h"
#include "plugin/processing/processing_control.h"
#include "plugin/resources/resource_ids.h"
#include "plugin/web_addresses.h"
#include "plugin/windows/owner_drawn.h"
#include "plugin/windows/web_page.h"

namespace velmora {
namespace {

bool isSongMixable(const EngineInterface& engine, std::wstring_view path) {
  return static_cast<int>(engine.getSongStatus(path)) > 0;
}

// The button that a message reports, or 0.
int buttonOf(UINT message, WPARAM wParam) { return message == WM_COMMAND ? LOWORD(wParam) : 0; }

}  // namespace

WelcomeWizard::WelcomeWizard(const PluginContext& context, ProcessingControl& processing)
    : context_(context),
      processing_(processing),
      welcomePage_([this](UINT m, WPARAM w, LPARAM) { return welcomePageProc(m, w); }),
      startPage_([this](UINT m, WPARAM w, LPARAM l) { return startPageProc(m, w, l); }),
      confirmPage_([this](UINT m, WPARAM w, LPARAM) { return cancelConfirmProc(m, w); }),
      finishPage_([this](UINT m, WPARAM w, LPARAM) { return finishPageProc(m, w); }) {}

// True when the wizard has dealt with the request: it is open already, was cancelled, or has gone
// through to the end. On false no page was shown and makeMix was not called.
bool WelcomeWizard::welcomeWizard(std::span<const std::wstring> seeds,
                                  const std::function<void()>& makeMix) {
  // The pages block the library window only: the player's own menus can still send requests.
  if (welcomePage_.isOpen() || startPage_.isOpen() || finishPage_.isOpen()) return true;
  if (!context_.settings().showWelcome) return false;
  // With processing already under way the wizard is switched off in the saved settings too, not
  // just for this request.
  if (processing_.state().processingRunning) {
    switchOff();
    return false;
  }

  // showWelcome stays on until the lookups have succeeded, so after a cancel on either of the
  // first two pages the next request opens the wizard again.
  if (!runPage(welcomePage_, IDD_WIZARD_WELCOME)) return true;
  if (!runPage(startPage_, IDD_WIZARD_START)) return true;
  // Only the first seed counts, and it is looked up after the start page so that the answer takes
  // in what the lookups did.
  if (!seeds.empty()) seedMixable_ = isSongMixable(context_.engine, seeds.front());
  if (!runPage(finishPage_, IDD_WIZARD_FINISH)) return true;

  if (makeMix) makeMix();
  processing_.startOnceDisplayed();
  return true;
}

bool WelcomeWizard::runPage(Dialog& page, int resource) {
  return page.runModal(context_.host.moduleInstance(), resource, context_.host.libraryWindow());
}

void WelcomeWizard::switchOff() {
  context_.settings().showWelcome = false;
  context_.store.writeSettings();
}

INT_PTR WelcomeWizard::welcomePageProc(UINT message, WPARAM wParam) {
  if (buttonOf(message, wParam) == IDC_WELCOME_NEXT) welcomePage_.accept();
  if (buttonOf(message, wParam) == IDCANCEL) welcomePage_.close();
  // TRUE at WM_INITDIALOG lets Windows set the first focus. For other messages FALSE leaves the
  // default handling in place.
  return message == WM_INITDIALOG;
}

INT_PTR WelcomeWizard::startPageProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DRAWITEM) {
    drawLink(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), kPrivacyAddress);
    return TRUE;
  }
  switch (buttonOf(message, wParam)) {
    case IDC_START_PRIVACY: openWebPage(kPrivacyAddress, L"."); break;
    case IDC_START_START: startLookups(); break;
    case IDC_START_CANCEL:
    case IDCANCEL:
      // Only a run under way calls for the question. Otherwise the page closes at once.
      if (processing_.state().processingRunning) {
        confirmCancel();
      } else {
        startPage_.close();
      }
      break;
    default: break;
  }
  return message == WM_INITDIALOG;
}

// Yes agrees to the cancel and therefore closes the page, which makes runModal() answer false. No
// and Escape accept it, which confirmCancel() reads as going on.
INT_PTR WelcomeWizard::cancelConfirmProc(UINT message, WPARAM wParam) {
  const int button = buttonOf(message, wParam);
  if (button == IDC_CONFIRM_YES) confirmPage_.close();
  if (button == IDC_CONFIRM_NO || button == IDCANCEL) confirmPage_.accept();
  return message == WM_INITDIALOG;
}

INT_PTR WelcomeWizard::finishPageProc(UINT message, WPARAM wParam) {
  if (message == WM_INITDIALOG) {
    finishPage_.setText(IDC_FINISH_READY,
                        formatThousands(context_.engine.getMixableCount()) +
                            " of your tracks are ready to go.  We have additional");
    finishPage_.setText(IDC_FINISH_ENJOY, seedMixable_ ? L"Enjoy" : L"OK");
  }
  if (buttonOf(message, wParam) == IDC_FINISH_ENJOY) finishPage_.accept();
  if (buttonOf(message, wParam) == IDCANCEL) finishPage_.close();
  return message == WM_INITDIALOG;
}

void WelcomeWizard::startLookups() {
  const auto updateProgress = [this](int percent) {
    startPage_.send(IDC_START_PROGRESS, PBM_SETPOS, static_cast<WPARAM>(percent));
  };
  // While the interrupted run is still ending, a new one may be refused. passInterrupted_ then
  // stays set, so that lookupsEnded() tries again.
  if (!processing_.startLookups({updateProgress, [this](bool ok) { lookupsEnded(ok); }})) return;
  passInterrupted_ = false;
  // The focus has to leave the Start button before that is disabled, or the keyboard would be
  // stuck there. Unlike SetFocus(), WM_NEXTDLGCTL also moves the default button's border.
  SendMessageW(startPage_.window(), WM_NEXTDLGCTL,
               reinterpret_cast<WPARAM>(startPage_.control(IDC_START_CANCEL)), TRUE);
  startPage_.setEnabled({IDC_START_START}, false);
}

void WelcomeWizard::lookupsEnded(bool succeeded) {
  if (passInterrupted_) {
    // While the question is still open nothing happens here, as confirmCancel() acts on the
    // answer. After a Yes the start page is closed, and nothing starts again.
    const bool userSaidNo = startPage_.isOpen() && !confirmPage_.isOpen();
    if (userSaidNo) startLookups();
  } else if (succeeded) {
    switchOff();
    startPage_.accept();
  } else {
    startPage_.close();
  }
}

// The run is stopped while the user decides. After a No it starts again: here if it has ended by
// then, otherwise when it does.
void WelcomeWizard::confirmCancel() {
  // Set before suspend(), so that an end of the run reported from then on counts as interrupted
  // and not as a failure that closes the page.
  passInterrupted_ = true;
  processing_.suspend();
  const bool goOn = confirmPage_.runModal(context_.host.moduleInstance(), IDD_WIZARD_CONFIRM,
                                          startPage_.window());
  if (goOn) {
    startLookups();
  } else {
    startPage_.close();
  }
}

}  // namespace velmora
