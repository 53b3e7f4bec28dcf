#pragma once

#include <string_view>

namespace velmora {

class TagReader;

// Writes the ID3v2 tag of an MP3 file and a window of its audio to `targetPath`, and says on the
// standard output how that went. The window is placed by the bit rate, so it is only approximate in
// a variable-rate file, and runs on to the end of its last frame.
bool writeClip(const TagReader& song, std::wstring_view targetPath, int startMs, int lengthMs);

}  // namespace velmora
