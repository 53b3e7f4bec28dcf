#pragma once

// The decoder objects of the player's MP3 input module. The player fixes every layout here.

#include <cstddef>
#include <cstdint>

namespace velmora {

struct DecoderInfo {
  std::int32_t unread = 0;
  std::int32_t sampleRate = 0;
  std::int32_t channels = 0;
  // Only those three are known: room for whatever else a decoder writes.
  std::int32_t spare[29] = {};
};

static_assert(offsetof(DecoderInfo, sampleRate) == 4 && offsetof(DecoderInfo, channels) == 8);

// Microsoft's compiler built these objects: one table slot for each method, all __thiscall, as
// MinGW's methods are too. A virtual destructor would take two slots here.
class HostDecoder {
 public:
  // A result of decode(). A negative one means no usable output; any other, input consumed.
  static constexpr int kCallAgainWithSameInput = 1;

  virtual void neverCalled() = 0;
  // `outBytes` brings the capacity and takes back the length of interleaved 16-bit PCM.
  virtual int decode(const void* in, int inBytes, void* out, int* outBytes, DecoderInfo* info) = 0;
  // Makes the object ready for a new stream.
  virtual void reset() = 0;

 protected:
  ~HostDecoder() = default;
};

enum class DecoderKind : std::uint32_t {
  mp3 = 0x2033504D,  // "MP3 "
  aac = 0x50434141,  // "AACP"
};

// Null when the module refuses the kind. The object stays the module's.
using HostDecoderFactory = HostDecoder* (*)(DecoderKind kind, int zero);

// Null unless the player has loaded its module; we never load it. Only the first call looks.
HostDecoderFactory getHostDecoderFactory();

}  // namespace velmora
