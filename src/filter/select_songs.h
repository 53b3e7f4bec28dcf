#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "filter/nodes/expr_node.h"

namespace velmora {

class Library;
class Song;
class SongFilter;

// Those of `songs`, in their order, that pass `filter` and for which the expression is not 0.
std::vector<Song*> selectSongsByNode(const ExprNode& expression, const Library* library,
                                     std::span<Song* const> songs,
                                     const SongFilter* filter = nullptr);

// The same; none when the text does not parse.
std::optional<std::vector<Song*>> selectSongsByExpression(std::wstring_view text,
                                                          const Library* library,
                                                          std::span<Song* const> songs,
                                                          const SongFilter* filter = nullptr);

}  // namespace velmora
