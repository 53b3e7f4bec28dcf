#include "net/traffic_dump.h"

#include <string>

#include "core/bytes.h"
#include "net/http.h"
#include "platform/file.h"
#include "platform/locale.h"

namespace velmora {
namespace {

std::string maskCredentials(std::string text) {
  for (auto at = text.find(kProxyAuthorization); at != std::string::npos;
       at = text.find(kProxyAuthorization, at)) {
    at += kProxyAuthorization.size();
    text.replace(at, text.find_first_of("\r\n", at) - at, "********");
  }
  return text;
}

}  // namespace

void dumpTraffic(std::string_view text) {
  const std::string line = maskCredentials(std::string(text)).append(lineBreak());
  File(L"connection.txt", FileMode::append).write(asBytes(line));
}

}  // namespace velmora
