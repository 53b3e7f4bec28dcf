/*
 * Hands out the decoded packets of a MediaFile through the synchronous reader interface. Open
 * loads the file, GetOutputProps describes an output, and GetNextSample delivers one packet per
 * call in file order until it reports the end. SetRange goes back to the start and decides how
 * many packets at the end are held back in the pass that follows. Samples and output properties
 * are separate objects that a caller releases on its own.
 */
#include <cstring>
#include <utility>

#include "standins/wmvcore/com_object.h"
#include "standins/wmvcore/media_file.h"

namespace velmora::standin {
namespace {

constexpr auto kNoMoreSamples = static_cast<HRESULT>(0xC00D0BCF);
constexpr GUID kWaveFormat = {
    0x05589F81, 0xC356, 0x11CE, {0xBF, 0x01, 0x00, 0xAA, 0x00, 0x55, 0x59, 0x5A}};

// Owns a copy of its packet, so it stays valid after the reader moves on or is released.
class PacketBuffer final : public ComObject<INSSBuffer> {
 public:
  explicit PacketBuffer(std::vector<BYTE> bytes) : bytes_(std::move(bytes)) {}

  // The pointer leads into this object's own bytes, so it must not be used after the last Release.
  STDMETHODIMP GetBufferAndLength(BYTE** bytes, DWORD* size) override {
    *bytes = bytes_.data();
    *size = static_cast<DWORD>(bytes_.size());
    return S_OK;
  }

  STANDIN_UNUSED(GetLength, DWORD*)
  STANDIN_UNUSED(SetLength, DWORD)
  STANDIN_UNUSED(GetMaxLength, DWORD*)
  STANDIN_UNUSED(GetBuffer, BYTE**)

 private:
  std::vector<BYTE> bytes_;
};

// Keeps its own copy of the output, and so does not need the reader to stay alive.
class OutputProperties final : public ComObject<IWMOutputMediaProps> {
 public:
  explicit OutputProperties(const MediaOutput& output) : output_(output) {}

  STDMETHODIMP GetType(GUID* type) override {
    *type = output_.channels > 0 ? WMMEDIATYPE_Audio : WMMEDIATYPE_Video;
    return S_OK;
  }

  STDMETHODIMP GetMediaType(WM_MEDIA_TYPE* type, DWORD* size) override {
    // The members not named here, among them the block alignment and the byte rate, are zero.
    const WAVEFORMATEX format = {.wFormatTag = WAVE_FORMAT_PCM,
                                 .nChannels = static_cast<WORD>(output_.channels),
                                 .nSamplesPerSec = static_cast<DWORD>(output_.sampleRate),
                                 .wBitsPerSample = 16};
    // The format lies directly behind the media type in the caller's one buffer, and pbFormat
    // leads to it. The size needed is therefore the sum of both; sizeof does not evaluate its
    // operand, so a null pointer does no harm here.
    return deliver(type, size, sizeof *type + sizeof format, [&] {
      *type = {.formattype = kWaveFormat,
               .cbFormat = sizeof format,
               .pbFormat = reinterpret_cast<BYTE*>(type + 1)};
      // Has to follow the assignment above, which clears the major type.
      GetType(&type->majortype);
      std::memcpy(type->pbFormat, &format, sizeof format);
    });
  }

  STANDIN_UNUSED(SetMediaType, WM_MEDIA_TYPE*)
  STANDIN_UNUSED(GetStreamGroupName, WCHAR*, WORD*)
  STANDIN_UNUSED(GetConnectionName, WCHAR*, WORD*)

 private:
  MediaOutput output_;
};

class SyncReader final : public ComObject<IWMSyncReader> {
 public:
  STDMETHODIMP Open(const WCHAR* path) override {
    auto file = MediaFile::load(path);
    if (!file) return E_FAIL;
    file_ = std::move(*file);
    return S_OK;
  }
  STDMETHODIMP Close() override { return S_OK; }

  STDMETHODIMP GetOutputCount(DWORD* count) override {
    *count = static_cast<DWORD>(file_.outputs.size());
    return S_OK;
  }

  STDMETHODIMP GetOutputProps(DWORD output, IWMOutputMediaProps** properties) override {
    // On success the caller receives an object with one reference, to be released by the caller.
    if (output >= file_.outputs.size()) return E_INVALIDARG;
    *properties = new OutputProperties(file_.outputs[output]);
    return S_OK;
  }

  STDMETHODIMP SetRange(QWORD start, LONGLONG duration) override {
    // Going back to the start and reading to the end is the one range supported.
    if (start != 0 || duration != 0) return E_NOTIMPL;
    // The count is tested before it goes up, so the first call takes packetsMissingAtFirst and
    // later calls take packetsMissingLater.
    missing_ = static_cast<std::size_t>(passes_++ == 0 ? file_.packetsMissingAtFirst
                                                       : file_.packetsMissingLater);
    next_ = 0;
    return S_OK;
  }

  STDMETHODIMP GetNextSample(WORD wantedStream, INSSBuffer** sample, QWORD* time, QWORD* duration,
                             DWORD* flags, DWORD* output, WORD* stream) override {
    if (wantedStream != 0) return E_NOTIMPL;
    // Adding avoids an unsigned subtraction that would wrap when more packets are missing than
    // exist. With 5 packets and 2 missing, positions 0 to 2 are delivered and position 3 ends the
    // pass.
    if (next_ + missing_ >= file_.packets.size()) return kNoMoreSamples;
    // Stream numbers start at 1 where outputs start at 0, so a packet of output 0 is reported for
    // stream 1. Time, duration and flags are reported as zero, so they tell nothing about the
    // position.
    const MediaPacket& packet = file_.packets[next_++];
    *sample = new PacketBuffer(packet.bytes);
    *time = *duration = *flags = 0;
    *output = static_cast<DWORD>(packet.output);
    *stream = static_cast<WORD>(packet.output + 1);
    return S_OK;
  }

  STANDIN_UNUSED(SetRangeByFrame, WORD, QWORD, LONGLONG)
  STANDIN_UNUSED(SetStreamsSelected, WORD, WORD*, WMT_STREAM_SELECTION*)
  STANDIN_UNUSED(GetStreamSelected, WORD, WMT_STREAM_SELECTION*)
  STANDIN_UNUSED(SetReadStreamSamples, WORD, BOOL)
  STANDIN_UNUSED(GetReadStreamSamples, WORD, BOOL*)
  STANDIN_UNUSED(GetOutputSetting, DWORD, LPCWSTR, WMT_ATTR_DATATYPE*, BYTE*, WORD*)
  STANDIN_UNUSED(SetOutputSetting, DWORD, LPCWSTR, WMT_ATTR_DATATYPE, const BYTE*, WORD)
  STANDIN_UNUSED(SetOutputProps, DWORD, IWMOutputMediaProps*)
  STANDIN_UNUSED(GetOutputFormatCount, DWORD, DWORD*)
  STANDIN_UNUSED(GetOutputFormat, DWORD, DWORD, IWMOutputMediaProps**)
  STANDIN_UNUSED(GetOutputNumberForStream, WORD, DWORD*)
  STANDIN_UNUSED(GetStreamNumberForOutput, DWORD, WORD*)
  STANDIN_UNUSED(GetMaxOutputSampleSize, DWORD, DWORD*)
  STANDIN_UNUSED(GetMaxStreamSampleSize, WORD, DWORD*)
  STANDIN_UNUSED(OpenStream, IStream*)

 private:
  MediaFile file_;
  // Counts calls of SetRange, not passes read to their end.
  int passes_ = 0;
  std::size_t next_ = 0;
  // Zero until the first SetRange, so reading straight after the first Open delivers every packet.
  std::size_t missing_ = 0;
};

}  // namespace
}  // namespace velmora::standin

// The caller owns the one reference that the new reader starts with.
extern "C" __declspec(dllexport) HRESULT WINAPI WMCreateSyncReaderPriv(IWMSyncReader** reader) {
  *reader = new velmora::standin::SyncReader;
  return S_OK;
}
