#pragma once

namespace velmora {

class Worker;

// Makes one batched request, for the first of these that has anything waiting: genres, artists,
// names, digests, fingerprints. False when none has. The caller holds pipelineLock.
bool lookUpNextBatch(Worker& worker);

}  // namespace velmora
