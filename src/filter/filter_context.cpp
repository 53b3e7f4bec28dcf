/*
 * Sets up what expressions are evaluated against, and keeps the bound parameters and the moment in
 * time. Plain inputs are wrapped as constant nodes, so findParam hands out an expression whichever
 * way the name was bound.
 */
#include "filter/filter_context.h"

#include "filter/nodes/literal_nodes.h"
#include "library/now.h"

namespace velmora {

FilterContext::FilterContext(const Library* library, const Song* song,
                             std::span<const ParamValue> inputs)
    : library(library), song(song) {
  loadInputs(inputs);
}

FilterContext::FilterContext(const Library* library, std::wstring itemName)
    : library(library), itemName(std::move(itemName)) {}

void FilterContext::setParam(std::wstring name, ExprPtr value) {
  params_.insert_or_assign(std::move(name), std::move(value));
}

void FilterContext::loadInputs(std::span<const ParamValue> inputs) {
  for (const ParamValue& input : inputs) setParam(input.name, makeConstNode(input.value));
}

// The map keeps ownership: the pointer holds until the name is bound again or the context goes.
const ExprNode* FilterContext::findParam(std::wstring_view name) const {
  const auto found = params_.find(name);
  return found == params_.end() ? nullptr : found->second.get();
}

std::int32_t FilterContext::now() {
  // The qualified name is needed, as a plain now() would call this method again.
  if (!nowCache_) nowCache_ = velmora::now();
  return *nowCache_;
}

}  // namespace velmora
