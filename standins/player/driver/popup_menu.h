#pragma once

#include <string>
#include <vector>

namespace velmora::standin {

// A menu's texts without their shortcuts; a separator is "-".
using MenuTexts = std::vector<std::string>;

// Waits for this process to open a pop-up menu and walks it by keyboard, one text of `path` for
// each level; an empty path dismisses it. Answers what the first level offered. A text that is not
// there dismisses the menu and throws.
MenuTexts pickFromPopupMenu(const MenuTexts& path);

}  // namespace velmora::standin
