#pragma once

#include <windows.h>

#include <memory>

namespace velmora {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};

// Owns a kernel handle. Null stands for none; INVALID_HANDLE_VALUE does not belong in here.
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

}  // namespace velmora
