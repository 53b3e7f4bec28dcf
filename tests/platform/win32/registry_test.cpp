#include "platform/registry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "support/test_bytes.h"

namespace velmora {
namespace {

class RegistryValues : public testing::Test {
 protected:
  ~RegistryValues() override { RegDeleteKeyW(HKEY_CURRENT_USER, key_.c_str()); }

  std::optional<std::wstring> readStored(DWORD type, std::string_view hex) {
    const Bytes data = fromHex(hex);
    RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), L"value", type, data.data(),
                    static_cast<DWORD>(data.size()));
    return readRegistryString(RegistryRoot::currentUser, key_, L"value");
  }

  const std::wstring key_ = L"Software\\Velmora Test " + std::to_wstring(GetCurrentProcessId());
};

TEST_F(RegistryValues, AreReadAndWrittenAsText) {
  EXPECT_EQ(readStored(REG_SZ, "6100 6200 0000"), L"ab");
  EXPECT_EQ(readStored(REG_NONE, "6100 6200"), L"ab");
  EXPECT_EQ(readStored(REG_EXPAND_SZ, "2500 4f00 5300 2500 0000"), L"%OS%");
  EXPECT_EQ(readStored(REG_DWORD, "ff000000"), L"ff");
  EXPECT_EQ(readStored(REG_BINARY, "6100"), std::nullopt);

  EXPECT_FALSE(readRegistryString(RegistryRoot::currentUser, key_, L"other"));
  EXPECT_TRUE(writeRegistryString(RegistryRoot::currentUser, key_, L"other", L"text"));
  EXPECT_EQ(readRegistryString(RegistryRoot::currentUser, key_, L"other"), L"text");
}

}  // namespace
}  // namespace velmora
