#pragma once

#include "plugin/settings/settings.h"
#include "plugin/windows/dialog.h"

namespace velmora {

// Fills the page's drop-down lists and selects each setting's entry. A value that no entry stands
// for leaves its list blank.
void showChoices(const Dialog& page, const Settings& settings);

// Takes over the entries that the user has changed, so that every other value survives as it is.
void applyChoices(const Dialog& page, Settings& settings);

}  // namespace velmora
