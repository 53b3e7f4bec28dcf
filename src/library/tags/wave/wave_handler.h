#pragma once

namespace velmora {

// Adds the handler of ".wav" and ".wave" files to the registry of the process.
void registerWaveLoader();

}  // namespace velmora
