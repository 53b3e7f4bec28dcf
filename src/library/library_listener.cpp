#include "library/library_listener.h"

namespace velmora {

const SongFilter* getProcessingFilter(LibraryListener* listener) {
  const LibrarySettings* settings = listener ? listener->getSettings() : nullptr;
  return settings ? settings->getFilter() : nullptr;
}

}  // namespace velmora
