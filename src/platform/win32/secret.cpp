#include "platform/secret.h"

#include <windows.h>

#include <wincrypt.h>

#include <memory>

namespace velmora {
namespace {

struct BlobWiper {
  void operator()(DATA_BLOB* blob) const {
    SecureZeroMemory(blob->pbData, blob->cbData);
    LocalFree(blob->pbData);
  }
};

// Protecting and unprotecting take the same arguments.
template <typename Result, typename Transform>
std::optional<Result> transformBlob(const void* data, std::size_t size, Transform transform) {
  // The system refuses a null pointer even for no bytes, and never writes through this one.
  DATA_BLOB in{static_cast<DWORD>(size), static_cast<BYTE*>(const_cast<void*>(data ? data : ""))};
  DATA_BLOB out{};
  if (!transform(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    return std::nullopt;
  }
  const std::unique_ptr<DATA_BLOB, BlobWiper> wiper(&out);
  return Result(out.pbData, out.pbData + out.cbData);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> protectSecret(std::string_view secret) {
  return transformBlob<std::vector<std::uint8_t>>(secret.data(), secret.size(), CryptProtectData);
}

std::optional<std::string> unprotectSecret(std::span<const std::uint8_t> bytes) {
  return transformBlob<std::string>(bytes.data(), bytes.size(), CryptUnprotectData);
}

}  // namespace velmora
