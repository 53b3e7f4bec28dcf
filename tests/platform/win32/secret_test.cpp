#include "platform/secret.h"

#include <gtest/gtest.h>

#include "core/bytes.h"

namespace velmora {
namespace {

TEST(Secret, ComesBackOnlyFromUndamagedBytes) {
  auto bytes = protectSecret("open sesame").value();
  EXPECT_EQ(asText(bytes).find("sesame"), std::string_view::npos);
  EXPECT_EQ(unprotectSecret(bytes), "open sesame");

  bytes.back() ^= 1;
  EXPECT_FALSE(unprotectSecret(bytes));
  EXPECT_FALSE(unprotectSecret({}));
}

}  // namespace
}  // namespace velmora
