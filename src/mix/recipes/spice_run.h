#pragma once

#include "filter/filter_context.h"
#include "mix/runs/mix_context.h"

namespace velmora {

enum class RunKind { mix = 1, remix = 2 };

// What a spice is told of the run it serves. The context has a filter context.
struct SpiceRun {
  MixContext& context;
  // The user's own.
  const Library& library;
  RunKind kind;

  // Whatever the expression's nodes give, even where they lack a value.
  double evaluate(const ExprNode& expression, const Song* song = nullptr) const {
    context.filterContext->song = song;
    return context.filterContext->evaluateNumber(expression);
  }
};

}  // namespace velmora
