/*
 * Parses the sender's id from text, holds the identity that the whole process shares, and writes
 * it as a request header, in which a byte of flags tells which optional parts follow.
 */
#include "processing/protocol/client_identity.h"

#include "core/streams/data_output.h"
#include "core/text/characters.h"

namespace velmora {
namespace {

constexpr int kHeaderHasName = 0x02;
constexpr int kHeaderHasId = 0x04;

}  // namespace

bool ClientIdentity::setHeaderId(std::wstring_view hex, int kind) {
  constexpr std::wstring_view kDigits = L"0123456789abcdef";
  headerId.reset();
  if (kind == 0) return true;

  HeaderId id{kind};
  if (hex.size() != 2 * id.bytes.size()) return false;
  for (std::size_t i = 0; i < hex.size(); ++i) {
    const std::size_t digit = kDigits.find(toLowerAscii(hex[i]));
    if (digit == std::wstring_view::npos) return false;
    // The first digit of a pair fills the low half, so "1f" becomes 0xF1.
    id.bytes[i / 2] |= static_cast<std::uint8_t>(digit << (i % 2 * 4));
  }
  headerId = id;
  return true;
}

ClientIdentity& clientIdentity() {
  static ClientIdentity identity;
  return identity;
}

void writeRequestHeader(DataOutput& out, const ClientIdentity& client, int headerVersion) {
  const bool hasName = !client.clientName.empty();
  // An id is dropped silently for version 1: with a name and an id the flags are 0x06 in version
  // 2, but 0x02 in version 1.
  const bool hasId = client.headerId && headerVersion >= 2;
  out.writeByte(headerVersion);
  out.writeByte((hasName ? kHeaderHasName : 0) | (hasId ? kHeaderHasId : 0));
  out.writeInt(client.clientCode);
  if (hasName) out.writeUTF(client.clientName);
  if (hasId) {
    out.writeByte(client.headerId->kind);
    out.write(client.headerId->bytes);
  }
}

}  // namespace velmora
