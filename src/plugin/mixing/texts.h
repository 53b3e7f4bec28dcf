#pragma once

// Numbers and songs as the user reads them.

#include <string>

#include "plugin/engine/engine_interface.h"

namespace velmora {

// "1,234,567".
std::string formatThousands(int value);

// "61:05", however long.
std::string formatMinutes(int seconds);

// A static text.
const char* songStatusText(SongStatus status);

// The address of the web page about a song. `analysisData` may be empty.
std::wstring buildIdeasUrl(const ItemRecord& record, std::string_view analysisData);

}  // namespace velmora
