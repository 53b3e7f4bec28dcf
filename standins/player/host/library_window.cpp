/*
 * Shows a tree beside either the database view or the plug-in's view, and answers the requests
 * that the plug-in sends to this window. Calls run both ways: select and buildSendToMenu send the
 * plug-in a message, and its requests come back through handleMessage to answer. Selection has one
 * path, select, whether it starts from a click, a request or the host. Query results refer to
 * databases_, which therefore only grows.
 */
#include "standins/player/host/library_window.h"

#include <stdexcept>
#include <utility>

#include "standins/player/host/skin.h"

namespace velmora::standin {
namespace {

constexpr int kTreeWidth = 130;
constexpr int kTreeGap = 1;

// The control first announces the whole paint cycle. Without CDRF_NOTIFYITEMDRAW as the answer it
// would send no notice per item, and the colours below would never be set.
LRESULT colourTreeItem(NMTVCUSTOMDRAW& item) {
  if (item.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  item.clrText = kSkinText;
  item.clrTextBk = item.nmcd.uItemState & CDIS_SELECTED ? kSkinRaised : kSkinBackground;
  return CDRF_DODEFAULT;
}

}  // namespace

LibraryWindow::LibraryWindow(HWND parent, const PluginModule& plugin, PlayHandler onPlay)
    : plugin_(plugin),
      onPlay_(std::move(onPlay)),
      window_("Media Library", WS_CHILD | WS_VISIBLE, {}, parent,
              std::bind_front(&LibraryWindow::handleMessage, this)),
      tree_(window_.addControl(WC_TREEVIEWA, TVS_SHOWSELALWAYS | TVS_FULLROWSELECT)),
      databaseView_(handle(), std::bind_front(&LibraryWindow::offerSendTo, this)),
      databaseNode_(addTreeItem("Local Media", kDatabaseItem)) {
  SendMessageA(tree_, TVM_SETBKCOLOR, 0, kSkinBackground);
  // Even an empty database needs its entry, since a query reads databases_.back().
  setDatabase({});
  select(kDatabaseItem);
}

// HostRecords can be neither copied nor moved, so it is built in place. A deque leaves its older
// elements where they are when it grows at the end, which keeps pointers into them valid.
void LibraryWindow::setDatabase(std::vector<Track> tracks) {
  databaseView_.show(databases_.emplace_back(std::move(tracks)).tracks());
}

// Selecting the plug-in's item again also replaces its view, as the old one is destroyed before
// the item is looked at.
void LibraryWindow::select(std::intptr_t item) {
  if (pluginView_) DestroyWindow(std::exchange(pluginView_, nullptr));
  // Must come before TreeView_SelectItem: that call sends TVN_SELCHANGED at once, and
  // handleTreeNotice would call select again if selected_ still held the old item.
  selected_ = item;
  const bool plugins = item == kPluginItem;
  TreeView_SelectItem(tree_, plugins ? pluginNode_ : databaseNode_);
  ShowWindow(databaseView_.handle(), plugins ? SW_HIDE : SW_SHOWNA);
  if (!plugins) return;

  pluginView_ =
      pointerFrom<HWND__>(plugin_.send(PluginMessage::createView, item, numberFrom(handle())));
  // The new view has no place yet, so it is sized before it is shown.
  layOut();
  ShowWindow(pluginView_, SW_SHOWNA);
}

void LibraryWindow::rightClickPluginItem() const {
  plugin_.send(PluginMessage::treeItemClicked, kPluginItem, static_cast<int>(TreeClick::right),
               numberFrom(handle()));
}

// The menu is built afresh for each call, and the first entry's userValue goes back to the plug-in
// to tell it which entry was chosen.
void LibraryWindow::sendToPlugin(ItemType type, const void* items) {
  const auto entries = buildSendToMenu(type);
  if (entries.empty()) throw std::runtime_error("The plug-in offers no \"Send to\" entry");
  plugin_.send(PluginMessage::sendToChosen, static_cast<int>(type), numberFrom(items),
               entries.front().userValue);
}

// WM_SIZE and the tree's other notices still get default handling. Only requests and custom
// drawing give a result of their own.
std::optional<LRESULT> LibraryWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kLibraryRequestMessage) return answer(static_cast<LibraryRequest>(lParam), wParam);
  if (message == WM_SIZE) layOut();
  if (message != WM_NOTIFY) return std::nullopt;
  if (pointerFrom<NMHDR>(lParam)->code == static_cast<UINT>(NM_CUSTOMDRAW)) {
    return colourTreeItem(*pointerFrom<NMTVCUSTOMDRAW>(lParam));
  }
  handleTreeNotice(*pointerFrom<NMHDR>(lParam));
  return std::nullopt;
}

void LibraryWindow::handleTreeNotice(const NMHDR& notice) {
  if (notice.code == TVN_SELCHANGEDA) {
    // NMHDR is the first member of NMTREEVIEWA, so the notice can be read as the larger record
    // once its code is known.
    const LPARAM item = reinterpret_cast<const NMTREEVIEWA&>(notice).itemNew.lParam;
    if (item != selected_) select(item);
  } else if (notice.code == static_cast<UINT>(NM_RCLICK)) {
    // NM_RCLICK carries no position and does not move the selection, so the item is looked up
    // under the cursor.
    TVHITTESTINFO hit{};
    GetCursorPos(&hit.pt);
    ScreenToClient(tree_, &hit.pt);
    if (TreeView_HitTest(tree_, &hit) == pluginNode_) rightClickPluginItem();
  }
}

LRESULT LibraryWindow::answer(LibraryRequest request, WPARAM argument) {
  switch (request) {
    case LibraryRequest::selectedTreeItem: return selected_;
    case LibraryRequest::selectTreeItem: select(static_cast<std::intptr_t>(argument)); return 1;
    case LibraryRequest::addTreeItem: {
      auto& item = *pointerFrom<TreeItemRecord>(argument);
      // The id is written into the plug-in's own record, which is how it learns the number of its
      // item.
      item.id = kPluginItem;
      pluginNode_ = addTreeItem(item.title, item.id);
      return 1;
    }
    case LibraryRequest::sendToPlayer: onPlay_(*pointerFrom<const PlayRequest>(argument)); return 1;
    case LibraryRequest::addSendToEntry: {
      const auto& entry = *pointerFrom<const SendToEntry>(argument);
      // The context is the vector whose address buildSendToMenu sent out.
      pointerFrom<std::vector<MenuEntry>>(entry.context)->push_back({entry.text, entry.userValue});
      return 1;
    }
    case LibraryRequest::skinList: ++skinnedLists_; return static_cast<LRESULT>(argument);
    case LibraryRequest::unskinList: --skinnedLists_; return 1;
    case LibraryRequest::skinService: return skinService(static_cast<SkinService>(argument));
    case LibraryRequest::queryDatabase:
      pointerFrom<DatabaseQuery>(argument)->results = databases_.back().list();
      return kQuerySucceeded;
  }
  return 0;
}

HTREEITEM LibraryWindow::addTreeItem(const char* title, std::intptr_t id) const {
  // The id travels as the item's lParam and comes back in the selection notice. The control copies
  // the title, so the cast does not lead to a write.
  TVINSERTSTRUCTA insertion{.hParent = TVI_ROOT, .hInsertAfter = TVI_LAST};
  insertion.item = {
      .mask = TVIF_TEXT | TVIF_PARAM, .pszText = const_cast<char*>(title), .lParam = id};
  return TreeView_InsertItem(tree_, &insertion);
}

std::vector<LibraryWindow::MenuEntry> LibraryWindow::buildSendToMenu(ItemType type) const {
  std::vector<MenuEntry> entries;
  // The plug-in adds its entries through addSendToEntry while this call runs; the address of the
  // local vector means nothing afterwards.
  plugin_.send(PluginMessage::buildSendToMenu, static_cast<int>(type), numberFrom(&entries));
  return entries;
}

void LibraryWindow::offerSendTo(std::vector<Track> tracks) {
  const HMENU menu = CreatePopupMenu();
  for (const MenuEntry& entry : buildSendToMenu(ItemType::records)) {
    // The id is 1 because TrackPopupMenu with TPM_RETURNCMD returns 0 when the menu is dismissed.
    AppendMenuA(menu, MF_STRING, 1, ("Send to: " + entry.text).c_str());
  }
  POINT cursor{};
  GetCursorPos(&cursor);
  const bool chosen = TrackPopupMenu(menu, TPM_RETURNCMD, cursor.x, cursor.y, 0, handle(), nullptr);
  DestroyMenu(menu);
  if (!chosen) return;

  // These records die with this function, so they serve the plug-in only during the call.
  HostRecords records(std::move(tracks));
  sendToPlugin(ItemType::records, &records.list());
}

void LibraryWindow::layOut() const {
  const SIZE size = window_.clientSize();
  const int viewLeft = kTreeWidth + kTreeGap;
  MoveWindow(tree_, 0, 0, kTreeWidth, size.cy, TRUE);
  // A hidden database view is resized too and so fits when it is shown again. With a width of 719
  // a view starts at 131 and is 588 wide.
  for (const HWND view : {databaseView_.handle(), pluginView_}) {
    if (view) MoveWindow(view, viewLeft, 0, size.cx - viewLeft, size.cy, TRUE);
  }
}

}  // namespace velmora::standin
