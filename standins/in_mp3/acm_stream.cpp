#include "standins/in_mp3/acm_stream.h"

// clang-format off
#include <windows.h>
#include <mmsystem.h>
#include <mmreg.h>
#include <msacm.h>
// clang-format on

namespace velmora::standin {

AcmStream::AcmStream(const Mp3Frame& first) {
  const auto channels = static_cast<WORD>(first.format.channels);
  const auto rate = static_cast<DWORD>(first.format.sampleRate);
  const auto frameBytes = static_cast<WORD>(channels * sizeof(std::int16_t));
  MPEGLAYER3WAVEFORMAT source{.wfx = {.wFormatTag = WAVE_FORMAT_MPEGLAYER3,
                                      .nChannels = channels,
                                      .nSamplesPerSec = rate,
                                      .nAvgBytesPerSec = static_cast<DWORD>(first.bitrate / 8),
                                      .nBlockAlign = 1,
                                      .cbSize = MPEGLAYER3_WFX_EXTRA_BYTES},
                              .wID = MPEGLAYER3_ID_MPEG,
                              .fdwFlags = MPEGLAYER3_FLAG_PADDING_OFF,
                              .nBlockSize = static_cast<WORD>(first.bytes.size()),
                              .nFramesPerBlock = 1};
  WAVEFORMATEX target{.wFormatTag = WAVE_FORMAT_PCM,
                      .nChannels = channels,
                      .nSamplesPerSec = rate,
                      .nAvgBytesPerSec = rate * frameBytes,
                      .nBlockAlign = frameBytes,
                      .wBitsPerSample = 16};
  if (acmStreamOpen(&stream_, nullptr, &source.wfx, &target, nullptr, 0, 0, 0) != 0) {
    stream_ = nullptr;
  }
}

AcmStream::~AcmStream() {
  if (stream_) acmStreamClose(stream_, 0);
}

std::size_t AcmStream::decode(const Mp3Frame& frame, std::span<std::uint8_t> output) {
  ACMSTREAMHEADER header{.cbStruct = sizeof header,
                         .pbSrc = const_cast<BYTE*>(frame.bytes.data()),
                         .cbSrcLength = static_cast<DWORD>(frame.bytes.size()),
                         .pbDst = output.data(),
                         .cbDstLength = static_cast<DWORD>(output.size())};
  if (!stream_ || acmStreamPrepareHeader(stream_, &header, 0) != 0) return 0;
  const bool decoded = acmStreamConvert(stream_, &header, 0) == 0;
  acmStreamUnprepareHeader(stream_, &header, 0);
  return decoded ? header.cbDstLengthUsed : 0;
}

}  // namespace velmora::standin
