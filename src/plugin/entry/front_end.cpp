/*
 * Connects the host's messages to the parts of the plug-in. Construction reads the settings,
 * starts the engine and builds the windows before it registers with the host; after that,
 * onMessage sorts what arrives into tree messages, "Send to" requests and direct requests. Mixes
 * asked for by message go through requests_, whether the songs come as records or as file names.
 */
#include "plugin/entry/front_end.h"

#include <cstring>

#include "core/log.h"
#include "core/text/encoding.h"
#include "core/trap.h"
#include "plugin/engine/create_engine.h"
#include "plugin/mixing/texts.h"
#include "plugin/tree/tree_menu.h"

namespace velmora {
namespace {

// The names lie one after another, each closed by a zero, and an empty name ends the list:
// "a.mp3", "b.mp3", "" gives two paths. The pointer must not be null.
std::vector<std::wstring> splitFileNames(const char* names) {
  std::vector<std::wstring> paths;
  for (; *names != '\0'; names += std::strlen(names) + 1) paths.push_back(multiByteToWide(names));
  return paths;
}

std::span<const ItemRecord> recordsAt(std::intptr_t list) {
  return recordsOf(reinterpret_cast<const ItemRecordList*>(list));
}

bool canMixFrom(ItemType type) { return type == ItemType::records || type == ItemType::fileNames; }

}  // namespace

FrontEnd::KeptSettings::KeptSettings(const Host& host)
    : SettingsStore(host.playerIniPath(), transportSettings()) {
  readSettings();
}

// An exception that left a destructor would end the process, and the host with it, so a failed
// write is trapped here.
FrontEnd::KeptSettings::~KeptSettings() {
  trapExceptions(L"writeSettings", [this] { writeSettings(); });
}

// The address of our own message procedure serves as the "Send to" value because no other loaded
// plug-in can have the same one.
FrontEnd::FrontEnd(const PluginHeader& header, PrefsPageRecord& prefsPage)
    : sendToValue_(reinterpret_cast<std::intptr_t>(header.messageProc)), host_(header) {
  // Only once the engine and the windows stand, so that an init that fails leaves the host with no
  // item and no page of a plug-in that answers nothing.
  host_.addTreeItem();
  host_.addPrefsPage(prefsPage);
}

// Runs as the initializer of engine_, while the object is still being built, so it may use only
// members declared before that one: store_, folders_ and reports_.
std::unique_ptr<EngineInterface> FrontEnd::startEngine() {
  const Settings& settings = store_.values();
  // Set before the engine is created, so that what is logged during its creation reaches the file.
  if (settings.logex > 0) setLogFile(folders_.logFile(), settings.logex);
  auto engine = createEngine(folders_.cacheFile(), [this](std::wstring_view, EngineStatus status) {
    reports_.serverStatusCallback(status);
  });
  engine->setDebug(settings.debug > 0);
  return engine;
}

std::intptr_t FrontEnd::onMessage(int message, std::intptr_t param1, std::intptr_t param2,
                                  std::intptr_t param3) {
  const auto kind = static_cast<PluginMessage>(message);
  if (message >= kFirstTreeMessage && message <= kLastTreeMessage) {
    // The host's tree holds other items too; messages about those are answered with 0.
    return param1 == host_.treeItemId() ? onTreeMessage(kind, param2, param3) : 0;
  }
  switch (kind) {
    case PluginMessage::buildSendToMenu:
      if (canMixFrom(static_cast<ItemType>(param1))) host_.addSendToEntry(param2, sendToValue_);
      return 0;
    case PluginMessage::sendToChosen:
      return param3 == sendToValue_ && onSendTo(static_cast<ItemType>(param1), param2);
    case PluginMessage::configure: host_.openPrefsPage(); return 1;
    case PluginMessage::songStatus: {
      const std::wstring path = multiByteToWide(reinterpret_cast<const char*>(param1));
      // The caller receives an address, so the text must outlive this call.
      return reinterpret_cast<std::intptr_t>(songStatusText(engine_->getSongStatus(path)));
    }
    case PluginMessage::makeMix:
      requests_.mixFromRecords(recordsAt(param1), static_cast<MixSeedKind>(param2));
      return 0;
    default: return 0;
  }
}

std::intptr_t FrontEnd::onTreeMessage(PluginMessage message, std::intptr_t param2,
                                      std::intptr_t param3) {
  switch (message) {
    case PluginMessage::createView:
      return reinterpret_cast<std::intptr_t>(view_.open(reinterpret_cast<HWND>(param2)));
    case PluginMessage::treeItemClicked:
      if (static_cast<TreeClick>(param2) == TreeClick::right) {
        treeItemMenu(context_, requests_, reinterpret_cast<HWND>(param3));
      }
      return 1;
    case PluginMessage::canDropItems:
      return static_cast<ItemType>(param2) == ItemType::records ? kDropAllowed : kDropRefused;
    case PluginMessage::treeItemDragged: return kDropRefused;
    case PluginMessage::treeItemDropped: {
      const auto* point = reinterpret_cast<const POINT*>(param2);
      // A drop inside our own view is refused. A null point passes as a drop outside it.
      return point && view_.contains(*point) ? kDropRefused : kDropAllowed;
    }
    default: return 0;
  }
}

// The item type decides how the address is read: as a record list or as a run of file names.
bool FrontEnd::onSendTo(ItemType type, std::intptr_t items) {
  if (items == 0 || !canMixFrom(type)) return false;
  if (type == ItemType::records) {
    requests_.mixFromRecords(recordsAt(items), MixSeedKind::songs);
  } else {
    requests_.mixFromFiles(splitFileNames(reinterpret_cast<const char*>(items)),
                           MixSeedKind::songs);
  }
  return true;
}

}  // namespace velmora
