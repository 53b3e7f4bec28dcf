#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "library/tags/file_type_handler.h"

namespace velmora {

// The handlers in the order in which they are asked. It is filled before a second thread exists
// and only read afterwards, so it takes no lock.
class HandlerRegistry {
 public:
  // `handler` must outlive the registry. One that is already there keeps its place.
  void add(const FileTypeHandler& handler);

  // The first handler that accepts `path`, or null.
  const FileTypeHandler* find(std::wstring_view path) const;

 private:
  std::vector<const FileTypeHandler*> handlers_;
};

// The registry of the process, on which the functions below work.
HandlerRegistry& handlerRegistry();

void registerFileTypeHandler(const FileTypeHandler& handler);
const FileTypeHandler* findFileTypeHandler(std::wstring_view path);

// Null when no handler accepts `path`, or its kind of file has no tags that we read.
std::unique_ptr<TagReader> openTagsForFile(std::wstring_view path, bool skipStream);

}  // namespace velmora
