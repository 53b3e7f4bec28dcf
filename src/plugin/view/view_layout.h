#pragma once

#include "plugin/view/list_view_wrapper.h"
#include "plugin/windows/dialog.h"

namespace velmora {

// Places the view's controls. From the top: the list, its row of buttons, the processing row and,
// with `showPane`, the Ideas pane. Without rows the pane takes the place of the first two.
void layoutView(const Dialog& view, const ListViewWrapper& list, bool hasRows, bool showPane);

// Gives the list's three columns 40, 40 and 20 percent of the room beside its scroll bar.
void spreadColumns(const Dialog& view, const ListViewWrapper& list);

}  // namespace velmora
