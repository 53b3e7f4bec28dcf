// The decoder object, with its table of methods spelt out as Microsoft's compiler lays it out. A
// caller that disagrees about a slot or a calling convention fails here as it would in the player.

#include <cstdint>
#include <deque>
#include <optional>

#include "standins/in_mp3/acm_stream.h"
#include "standins/in_mp3/frame_splitter.h"

// GCC would warn of __thiscall on plain functions, which is the point here.
#pragma GCC diagnostic ignored "-Wattributes"

namespace velmora::standin {
namespace {

constexpr std::uint32_t kMp3FourCc = 0x2033504D;
constexpr int kInputConsumed = 0;
constexpr int kMoreOutputPending = 1;

struct OutputInfo {
  std::int32_t bitsPerSample;
  std::int32_t sampleRate;
  std::int32_t channels;
};

struct Mp3Decoder;

struct MethodTable {
  void(__thiscall* destroy)(Mp3Decoder*, int flags);
  int(__thiscall* decode)(Mp3Decoder*, const void*, int, void*, int*, OutputInfo*);
  void(__thiscall* reset)(Mp3Decoder*);
};

struct Mp3Decoder {
  const MethodTable* methods;
  FrameSplitter splitter;
  std::optional<AcmStream> codec;
  StreamFormat format;
  bool inputRepeats = false;
};

int __thiscall decode(Mp3Decoder* self, const void* in, int inBytes, void* out, int* outBytes,
                      OutputInfo* info) {
  if (!self->inputRepeats) {
    self->splitter.append(
        {static_cast<const std::uint8_t*>(in), static_cast<std::size_t>(inBytes)});
  }
  std::span room(static_cast<std::uint8_t*>(out), static_cast<std::size_t>(*outBytes));
  const auto isFull = [&] { return room.size() < AcmStream::kMaxFrameOutput; };
  while (!isFull()) {
    const auto frame = self->splitter.next();
    if (!frame) break;
    if (!self->codec) self->codec.emplace(*frame);
    self->format = frame->format;
    room = room.subspan(self->codec->decode(*frame, room));
  }
  *outBytes -= static_cast<int>(room.size());
  *info = {16, self->format.sampleRate, self->format.channels};
  self->inputRepeats = isFull() && *outBytes > 0;
  return self->inputRepeats ? kMoreOutputPending : kInputConsumed;
}

void __thiscall reset(Mp3Decoder* self) {
  self->splitter = {};
  self->codec.reset();
  self->inputRepeats = false;
}

// The decoders last as long as the module.
void __thiscall destroy(Mp3Decoder*, int) {}

constexpr MethodTable kMethods{destroy, decode, reset};

}  // namespace

// Knows MP3 only, so AAC files are unanalyzable in the stand-in player.
extern "C" __declspec(dllexport) void* __cdecl CreateAudioDecoder(std::uint32_t fourCc, int) {
  static std::deque<Mp3Decoder> decoders;
  if (fourCc != kMp3FourCc) return nullptr;
  decoders.emplace_back().methods = &kMethods;
  return &decoders.back();
}

}  // namespace velmora::standin
