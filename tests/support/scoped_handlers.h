#pragma once

#include <utility>

#include "library/tags/handler_registry.h"

namespace velmora {

// Gives a test an empty registry of file-type handlers, and puts the former one back afterwards.
class ScopedHandlers {
 public:
  ScopedHandlers() : former_(std::exchange(handlerRegistry(), {})) {}
  ~ScopedHandlers() { handlerRegistry() = std::move(former_); }
  ScopedHandlers(const ScopedHandlers&) = delete;
  ScopedHandlers& operator=(const ScopedHandlers&) = delete;

 private:
  HandlerRegistry former_;
};

}  // namespace velmora
