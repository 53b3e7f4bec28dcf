#pragma once

#include <atomic>
#include <string_view>

#include "filter/nodes/expr_node.h"

namespace velmora {

// What the words for the text fields of a song ("title", "album", "track"...) stand for.
enum class ScannerMode {
  songs,  // Those fields.
  names,  // "title" and "name" for the name of the context's item, the others for themselves.
  plain,  // Themselves.
};

// Whether "tempo" and "acoustic" are words of the language.
inline std::atomic<bool> acousticWordsEnabled = false;

// The tree of an expression in the ANSI code page, which ends at its first zero; see
// docs/expressions.md. Null for a syntax error, and for an expression that is too deep or too long.
// Any thread may call it.
ExprPtr parseExpression(std::string_view text, ScannerMode mode = ScannerMode::songs) noexcept;

}  // namespace velmora
