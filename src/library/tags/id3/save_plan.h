#pragma once

#include <optional>
#include <vector>

#include "library/tags/file/song_edit.h"
#include "library/tags/id3/tagged_file.h"

namespace velmora {

// The splices that give `file`, whose tags are now `current`, our values of the `changed` kinds.
// None when that cannot be done without the risk of losing something that the file holds.
std::optional<std::vector<Splice>> planTagSave(ByteSource& file, const TaggedFile& current,
                                               const ID3Values& ours,
                                               const PerFrameKind<bool>& changed);

}  // namespace velmora
