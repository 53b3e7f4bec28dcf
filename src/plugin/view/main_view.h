#pragma once

#include <windows.h>

#include <commctrl.h>

#include <span>
#include <vector>

#include "plugin/mixing/mix_list.h"
#include "plugin/plugin_context.h"
#include "plugin/processing/processing_control.h"
#include "plugin/view/list_view_wrapper.h"
#include "plugin/windows/dialog.h"

namespace velmora {

class MixRequests;
class WelcomeWizard;

// What the host shows for the plug-in's tree item: the list with its buttons, the status line and
// the Ideas pane. The host opens and destroys the window as the user comes and goes.
class MainView final : private ProcessingDisplay {
 public:
  MainView(const PluginContext& context, MixList& mixList, MixRequests& requests,
           ProcessingControl& processing, WelcomeWizard& wizard);
  ~MainView() { view_.close(); }

  HWND open(HWND parent);
  // Whether a point of the screen lies over the view.
  bool contains(POINT point) const;

 private:
  // main_view.cpp: the window.
  INT_PTR mainViewDialogProc(UINT message, WPARAM wParam, LPARAM lParam);
  void onOpen();
  void onClose();
  void onSize();
  void onListNotice(const NMHDR& notice);
  void onListKey(WORD key);
  void describeCell(const LVITEMA& cell) const;
  void applySkinColours() const;
  void layout() const;
  void showRows() const;
  void showNewList() const;
  void showIdeas(int row) const;
  bool isVisible() const override;
  void showProcessingState() override;

  // list_actions.cpp: what its buttons, keys and menu do.
  using MixEdit = void (EngineInterface::*)(std::span<const ItemRecord>);
  void perform(int command);
  std::vector<ItemRecord> selection() const;
  void playOrEnqueue(PlayMode mode, bool wholeList) const;
  void removeOrCropItems(bool remove);
  void shuffleMix();
  void editMix(MixEdit edit);
  void pressProcessingButton();

  const PluginContext& context_;
  MixList& mixList_;
  MixRequests& requests_;
  ProcessingControl& processing_;
  WelcomeWizard& wizard_;
  ListViewWrapper list_;
  Skin skin_;
  LRESULT skinHandle_ = 0;
  int focusedRow_ = -1;
  Dialog view_;
};

}  // namespace velmora
