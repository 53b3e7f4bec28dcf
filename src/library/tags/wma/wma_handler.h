#pragma once

namespace velmora {

// Adds the handler of ".wma" and ".asf" files to the registry of the process. Where the Windows
// Media runtime is missing, such files have empty tags and cannot be decoded.
void registerWmaLoader();

}  // namespace velmora
