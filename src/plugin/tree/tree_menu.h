#pragma once

#include <string>

#include "plugin/mixing/mix_requests.h"
#include "plugin/plugin_context.h"

namespace velmora {

// Shows the context menu of the plug-in's tree item at the cursor, and does what the user chooses.
void treeItemMenu(const PluginContext& context, MixRequests& requests, HWND owner);

// The text of the about box, which ends with the collection's counts when there is a collection.
std::string aboutText(const SongCounts& counts);

}  // namespace velmora
