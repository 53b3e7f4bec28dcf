#pragma once

#include "filter/nodes/expr_node.h"
#include "library/filters/song_filter.h"

namespace velmora {

// A song filter whose test is an expression. Its conditions and its negation play no part.
class ExpressionSongFilter final : public SongFilter {
 public:
  explicit ExpressionSongFilter(ExprPtr expression, FilterKind kind = FilterKind::stored)
      : SongFilter(kind), expression_(std::move(expression)) {}

  bool isExpressionFilter() const override { return true; }
  // Whether the value is not 0, even if it is only a stand-in. Where the expression leads back to
  // this filter, that inner test is true.
  bool matches(const Library* library, const Song* song) const override;

 private:
  ExprPtr expression_;
};

}  // namespace velmora
