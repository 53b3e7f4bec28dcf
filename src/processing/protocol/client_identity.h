#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class DataOutput;

// What the header of a request says about its sender.
struct ClientIdentity {
  struct HeaderId {
    int kind = 0;
    std::array<std::uint8_t, 16> bytes{};
  };

  std::int32_t clientCode = 0x564D4958;  // "VMIX"
  std::wstring clientName;               // left out of the header when empty
  std::optional<HeaderId> headerId;
  std::wstring lookupNote;  // for the application's own use; never sent

  // Takes 32 hexadecimal digits, the low half of each byte first. Kind 0 removes the id; so does
  // any other text, which also answers false.
  bool setHeaderId(std::wstring_view hex, int kind);
};

// Filled in at start-up, before there is a second thread.
ClientIdentity& clientIdentity();

// Version 1 has no header id.
void writeRequestHeader(DataOutput& out, const ClientIdentity& client, int headerVersion = 2);

constexpr int clientVersion() { return 19; }

}  // namespace velmora
