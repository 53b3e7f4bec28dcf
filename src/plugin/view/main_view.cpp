/*
 * Runs the view's window as a child dialog. Its messages reach one procedure, which offers them to
 * the skin before passing them to a handler. The list holds no text of its own: it asks for a cell
 * when it needs one, and describeCell() answers from the records that the mix list shows at that
 * moment. Opening subscribes to the mix list and the processing control, and closing undoes both.
 * A selected row reaches the Ideas pane by way of a timer.
 */
#include "plugin/view/main_view.h"

#include "core/text/encoding.h"
#include "plugin/browser/browser.h"
#include "plugin/mixing/texts.h"
#include "plugin/resources/resource_ids.h"
#include "plugin/view/list_menu.h"
#include "plugin/view/view_layout.h"
#include "plugin/windows/owner_drawn.h"

namespace velmora {
namespace {

// The Ideas page follows the selection once that has rested this long.
constexpr UINT_PTR kIdeasTimer = 6600;
constexpr UINT kIdeasDelayMs = 250;

// In the order of the addColumn() calls in onOpen(), because describeCell() casts a cell's
// iSubItem straight to this type.
enum class Column { title, artist, length };

// The high bit of GetKeyState() means that the key is down and makes the SHORT negative. The low
// bit, a toggle, does not affect the sign.
bool isKeyDown(int key) { return GetKeyState(key) < 0; }

std::string cellText(const ItemRecord& record, Column column) {
  if (column == Column::length) return formatMinutes(record.length);
  return std::string(textOf(column == Column::title ? record.title : record.artist));
}

}  // namespace

MainView::MainView(const PluginContext& context, MixList& mixList, MixRequests& requests,
                   ProcessingControl& processing, WelcomeWizard& wizard)
    : context_(context),
      mixList_(mixList),
      requests_(requests),
      processing_(processing),
      wizard_(wizard),
      list_(context.host.libraryWindow()),
      view_([this](UINT m, WPARAM w, LPARAM l) { return mainViewDialogProc(m, w, l); }) {}

HWND MainView::open(HWND parent) {
  return view_.openChild(context_.host.moduleInstance(), IDD_VIEW, parent);
}

bool MainView::contains(POINT point) const {
  const HWND window = WindowFromPoint(point);
  // Without isOpen() a point over no window would match a closed view, as both handles are then
  // null.
  return view_.isOpen() && (window == view_.window() || IsChild(view_.window(), window));
}

INT_PTR MainView::mainViewDialogProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) onClose();  // whatever the skin makes of it
  if (skin_.dialogHook) {
    // Anything but zero from the skin settles the message, so the switch below sees only what the
    // skin left alone.
    if (const INT_PTR answer = skin_.dialogHook(view_.window(), message, wParam, lParam))
      return answer;
  }
  switch (message) {
    case WM_INITDIALOG: onOpen(); break;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) onSize();
      break;
    case WM_TIMER:
      if (wParam != kIdeasTimer) break;
      // A window timer repeats until it is killed, and one rest of the selection should navigate
      // the pane once.
      KillTimer(view_.window(), kIdeasTimer);
      showIdeas(focusedRow_);
      break;
    case WM_NOTIFY:
      if (wParam == IDC_VIEW_LIST) onListNotice(*reinterpret_cast<const NMHDR*>(lParam));
      break;
    case WM_COMMAND: perform(LOWORD(wParam)); break;
    case WM_DRAWITEM: {  // no skin has drawn it
      const auto& button = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      drawPlainButton(button, view_.text(static_cast<int>(button.CtlID)));
      return TRUE;
    }
    case WM_DISPLAYCHANGE:
      applySkinColours();
      list_.updateFont();
      break;
    default: break;
  }
  return FALSE;
}

void MainView::onOpen() {
  skin_ = context_.host.skin();
  list_.attach(view_.control(IDC_VIEW_LIST));
  applySkinColours();
  list_.addColumn("Title", 100);
  list_.addColumn("Artist", 100);
  list_.addColumn("Length", 50);
  if (!embedBrowser(view_.control(IDC_VIEW_PANE))) view_.setText(IDC_VIEW_PANE, L"");

  // The mix list may have been filled before the window opened. So the view subscribes and then
  // draws the present state itself, without waiting for the next change.
  mixList_.setObserver([this] { showNewList(); });
  processing_.setDisplay(this);
  showNewList();
  showProcessingState();
}

// Runs during WM_DESTROY, while the child controls still exist, so the pane and the list can still
// be released properly.
void MainView::onClose() {
  mixList_.setObserver(nullptr);
  processing_.setDisplay(nullptr);
  unembedBrowser(view_.control(IDC_VIEW_PANE));
  // The handle is back at zero afterwards, so that onSize() skins the list of the next window.
  if (skinHandle_ != 0) context_.host.unskinList(std::exchange(skinHandle_, 0));
  list_.attach(nullptr);
}

void MainView::onSize() {
  layout();
  if (!mixList_.shownRecords().empty()) spreadColumns(view_, list_);
  // The list is skinned at a WM_SIZE, not in onOpen(). A handle other than zero keeps later sizes
  // from skinning it again.
  if (skinHandle_ == 0) skinHandle_ = context_.host.skinList(view_.control(IDC_VIEW_LIST));
}

void MainView::onListNotice(const NMHDR& notice) {
  switch (notice.code) {
    case LVN_GETDISPINFOA: return describeCell(reinterpret_cast<const NMLVDISPINFOA&>(notice).item);
    case LVN_ITEMCHANGED: {
      const auto& change = reinterpret_cast<const NMLISTVIEW&>(notice);
      // Rows that lose their selection are reported too, and are passed over. A change to all rows
      // at once carries the index -1, which showIdeas() refuses.
      if ((change.uNewState & LVIS_SELECTED) == 0) return;
      focusedRow_ = change.iItem;
      // Setting a timer that is already running starts its wait afresh. Rows selected at 0, 100
      // and 200 ms thus give one navigation, at about 450 ms.
      SetTimer(view_.window(), kIdeasTimer, kIdeasDelayMs, nullptr);
      return;
    }
    case LVN_KEYDOWN: return onListKey(reinterpret_cast<const NMLVKEYDOWN&>(notice).wVKey);
    case NM_DBLCLK:
    case NM_RETURN: {
      // Shift swaps the two actions: where enqueueing is the default, a plain double click
      // enqueues and one with Shift plays.
      const bool enqueue = context_.host.enqueuesByDefault() != isKeyDown(VK_SHIFT);
      return perform(enqueue ? ID_LIST_ENQUEUE : ID_LIST_PLAY);
    }
    case NM_RCLICK: {
      const Menu menu = buildListMenu(mixList_.shownKind(), list_.selectedRows().size());
      // If the host quits while the menu is open, chooseFromMenu() throws. The unwinding then
      // destroys the local menu and perform() is not reached.
      return perform(chooseFromMenu(menu.get(), view_.window()));
    }
    default: return;
  }
}

void MainView::onListKey(WORD key) {
  const bool control = isKeyDown(VK_CONTROL);
  if (key == VK_DELETE) perform(control ? ID_LIST_CROP : ID_LIST_REMOVE);
  if (key == 'A' && control) list_.selectAll(true);
}

void MainView::describeCell(const LVITEMA& cell) const {
  const ItemRecords& records = mixList_.shownRecords();
  // The control knows only the count that showRows() gave it last, so its index is checked against
  // the records as they are now.
  if ((cell.mask & LVIF_TEXT) == 0 || cell.iItem < 0 || cell.iItem >= std::ssize(records)) return;
  const std::string text = cellText(records[cell.iItem], static_cast<Column>(cell.iSubItem));
  // Cuts the text to the control's buffer, terminating null included: a cchTextMax of 10 leaves
  // room for 9 characters.
  lstrcpynA(cell.pszText, text.c_str(), cell.cchTextMax);
}

void MainView::applySkinColours() const {
  const auto colour = [&](SkinColour index, COLORREF fallback) {
    // A skin without a colour function gets the fallbacks, white text on black.
    return skin_.colourFunction ? static_cast<COLORREF>(skin_.colourFunction(index)) : fallback;
  };
  list_.setColours(colour(SkinColour::text, RGB(255, 255, 255)),
                   colour(SkinColour::background, RGB(0, 0, 0)));
}

void MainView::layout() const {
  layoutView(view_, list_, !mixList_.shownRecords().empty(), context_.settings().showIdeas);
}

void MainView::showRows() const {
  list_.resetRows(static_cast<int>(mixList_.shownRecords().size()));
  view_.setText(IDC_VIEW_SUMMARY, mixList_.summary());
}

// An empty list leaves the view as it opens: no list or buttons for nothing to play, and the help
// page in place of the last list's Ideas.
void MainView::showNewList() const {
  showRows();
  layout();
  if (mixList_.shownRecords().empty()) {
    browserNavigate(view_.control(IDC_VIEW_PANE), context_.folders.helpPageAddress());
  } else {
    // focusedRow_ may still count rows of the list before, so a new list starts with its first
    // row.
    showIdeas(0);
  }
}

void MainView::showIdeas(int row) const {
  const ItemRecords& records = mixList_.shownRecords();
  // Covers the -1 that focusedRow_ starts with, and a list that has become shorter since the timer
  // was set.
  if (row < 0 || row >= std::ssize(records)) return;
  const ItemRecord& record = records[row];
  const std::string data = context_.engine.getSongAnalysisData(multiByteToWide(record.filename));
  browserNavigate(view_.control(IDC_VIEW_PANE), buildIdeasUrl(record, data));
}

bool MainView::isVisible() const { return IsWindowVisible(view_.window()); }

void MainView::showProcessingState() {
  const ProcessingState state = processing_.state();
  const SongCounts counts = context_.engine.getCounts();
  view_.setText(IDC_VIEW_STATUS,
                statusLineText(state, counts.analysed, context_.engine.getToVerifyCount()));
  view_.setText(IDC_VIEW_PROCESSING,
                processingButtonText(state, context_.settings().showWelcome, counts.total));
}

}  // namespace velmora
