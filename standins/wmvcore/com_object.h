#pragma once

#include <windows.h>
// After windows.h, on which they depend.
#include <mmreg.h>
#include <wmsdk.h>

#include <atomic>
#include <cstddef>

namespace velmora::standin {

// Reference counting for an object made with new, which starts with one reference.
template <typename... Interfaces>
class ComObject : public Interfaces... {
 public:
  virtual ~ComObject() = default;

  STDMETHODIMP QueryInterface(REFIID /*id*/, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  std::atomic<ULONG> references_ = 1;
};

inline constexpr auto kBufferTooSmall = static_cast<HRESULT>(0xC00D07D1);
inline constexpr auto kNotFound = static_cast<HRESULT>(0xC00D07F0);

// The runtime's way with buffers: `*size` holds the room at `buffer` and receives the size needed;
// `fill` runs only when there is a buffer and it is large enough.
template <typename Size>
HRESULT deliver(const void* buffer, Size* size, std::size_t needed, auto fill) {
  const bool fits = *size >= needed;
  *size = static_cast<Size>(needed);
  if (!buffer) return S_OK;
  if (!fits) return kBufferTooSmall;
  fill();
  return S_OK;
}

}  // namespace velmora::standin

// A method that the plug-in never calls.
#define STANDIN_UNUSED(method, ...) \
  STDMETHODIMP method(__VA_ARGS__) override { return E_NOTIMPL; }
