/*
 * Keeps the process-wide list of file type handlers and uses it to open the tags of a path.
 * Handlers are asked in the order they were added, so the earlier of two that accept the same path
 * wins.
 */
#include "library/tags/handler_registry.h"

#include <algorithm>

namespace velmora {

void HandlerRegistry::add(const FileTypeHandler& handler) {
  if (std::ranges::find(handlers_, &handler) == handlers_.end()) handlers_.push_back(&handler);
}

const FileTypeHandler* HandlerRegistry::find(std::wstring_view path) const {
  for (const FileTypeHandler* handler : handlers_) {
    if (handler->accepts(path)) return handler;
  }
  return nullptr;
}

HandlerRegistry& handlerRegistry() {
  static HandlerRegistry registry;
  return registry;
}

void registerFileTypeHandler(const FileTypeHandler& handler) { handlerRegistry().add(handler); }

const FileTypeHandler* findFileTypeHandler(std::wstring_view path) {
  return handlerRegistry().find(path);
}

std::unique_ptr<TagReader> openTagsForFile(std::wstring_view path, bool skipStream) {
  const FileTypeHandler* handler = findFileTypeHandler(path);
  if (!handler) return nullptr;
  auto tags = handler->openTags(path, skipStream);
  // A reader that is not valid counts as none, so callers need to test only for null.
  if (tags && !tags->isValid()) tags.reset();
  return tags;
}

}  // namespace velmora
