#pragma once

#include <string_view>

namespace velmora {

class SignalObj;

// FileTypeHandler::loadSignal() through the Windows Media runtime; false where there is none.
bool loadWma(SignalObj& signal, std::wstring_view path, int maxMs);

}  // namespace velmora
