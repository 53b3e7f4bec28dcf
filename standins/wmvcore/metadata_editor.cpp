/*
 * Serves attributes of a MediaFile through the metadata editor interfaces. Open loads the file
 * into memory, the attribute methods read and change that copy, and Flush writes it back to the
 * same path; Close does not save. A stream number and an index name an attribute, and they are
 * resolved afresh on every call. ValueLayout turns an attribute into the bytes that a caller
 * receives and parses the bytes that a caller passes in. The reading methods report the size
 * needed, so a caller can ask with a null buffer first and then fetch.
 */
#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "standins/wmvcore/com_object.h"
#include "standins/wmvcore/media_file.h"

namespace velmora::standin {
namespace {

// As a stream number for lookups this matches attributes of all streams. AddAttribute refuses it,
// because a new attribute needs one stream to belong to.
constexpr WORD kEveryStream = 0xFFFF;
constexpr std::wstring_view kUserText = L"WM/Text";

// A value laid out as the runtime delivers it. The fields of a structured one are packed, and what
// they point to follows them. Spelt out here apart from the plug-in's declarations, to check them.
class ValueLayout {
 public:
  // The destination is where the caller will finally hold the bytes, since the pointers inside a
  // structured value are absolute. With a null destination the pointers are of no use, but the
  // size is still right, which is all that a size query needs.
  ValueLayout(const MediaAttribute& attribute, const BYTE* destination) {
    if (attribute.type == AttributeType::text) {
      append(attribute.text);
    } else if (attribute.type != AttributeType::binary) {
      // On a little-endian machine the first 4 bytes of the 64-bit number are its low half.
      append(&attribute.number, attribute.type == AttributeType::int64 ? 8 : 4);
    } else if (attribute.name == kUserText) {
      // The pointer fields are reserved first, so that the texts land behind them. With 4-byte
      // pointers the fields take 8 bytes, a description "ab" takes bytes 8 to 13 with its
      // terminator, and the text starts at 14.
      bytes_.resize(2 * kPointer);
      point(0, destination).append(attribute.description);
      point(kPointer, destination).append(attribute.text);
    } else {
      const auto size = static_cast<DWORD>(attribute.bytes.size());
      bytes_.resize(kPictureBytesField + kPointer);
      std::memcpy(&bytes_[kPictureSizeField], &size, sizeof size);
      point(0, destination).append(attribute.text);
      point(kPictureDescriptionField, destination).append(attribute.description);
      point(kPictureBytesField, destination).append(attribute.bytes.data(), size);
    }
  }

  const std::vector<BYTE>& bytes() const { return bytes_; }

  // Chooses the form by the attribute's type and name, so both must be set before the call.
  static void parse(const BYTE* value, DWORD size, MediaAttribute& attribute) {
    if (attribute.type == AttributeType::text) {
      attribute.text.assign(reinterpret_cast<const wchar_t*>(value), size / sizeof(wchar_t));
    } else if (attribute.type != AttributeType::binary) {
      // Copies at most 8 bytes. A 4-byte value fills the low half, the part that the constructor
      // hands out for such types.
      std::memcpy(&attribute.number, value, std::min<std::size_t>(size, sizeof attribute.number));
    } else if (attribute.name == kUserText) {
      // The value holds pointers to the texts. Assigning them copies the characters, so the
      // attribute does not depend on the caller's memory afterwards.
      attribute.description = field<const wchar_t*>(value, 0);
      attribute.text = field<const wchar_t*>(value, kPointer);
    } else {
      attribute.text = field<const wchar_t*>(value, 0);
      attribute.description = field<const wchar_t*>(value, kPictureDescriptionField);
      const BYTE* bytes = field<const BYTE*>(value, kPictureBytesField);
      attribute.bytes.assign(bytes, bytes + field<DWORD>(value, kPictureSizeField));
    }
  }

 private:
  static constexpr std::size_t kPointer = sizeof(void*);
  // A single byte lies between the first two pointers and stays zero. With 4-byte pointers the
  // fields start at 0, 5, 9 and 13, and the whole is 17 bytes long before the data.
  static constexpr std::size_t kPictureDescriptionField = kPointer + 1;
  static constexpr std::size_t kPictureSizeField = kPictureDescriptionField + kPointer;
  static constexpr std::size_t kPictureBytesField = kPictureSizeField + sizeof(DWORD);

  template <typename Field>
  static Field field(const BYTE* value, std::size_t offset) {
    Field result;
    // Packed fields may lie at odd offsets such as 5, so they are copied rather than read through
    // a cast pointer.
    std::memcpy(&result, value + offset, sizeof result);
    return result;
  }

  // Makes the field at `offset` lead to what is appended next.
  ValueLayout& point(std::size_t offset, const BYTE* destination) {
    // The current size is the offset at which the next append will write, so the append has to
    // follow directly. Counting from the destination and not from bytes_ keeps the address right
    // when the vector reallocates.
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(destination) + bytes_.size();
    std::memcpy(&bytes_[offset], &address, sizeof address);
    return *this;
  }
  void append(const std::wstring& text) {
    // The terminator is part of the value, so an empty text still takes one character.
    append(text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  }
  void append(const void* data, std::size_t size) {
    std::copy_n(static_cast<const BYTE*>(data), size, std::back_inserter(bytes_));
  }

  std::vector<BYTE> bytes_;
};

class MetadataEditor final : public ComObject<IWMMetadataEditor, IWMHeaderInfo3> {
 public:
  STDMETHODIMP QueryInterface(REFIID id, void** object) override {
    // IWMHeaderInfo3 derives from IWMHeaderInfo, so one pointer answers for both. Other
    // identifiers get a null pointer and E_NOINTERFACE from the base.
    if (id != __uuidof(IWMHeaderInfo) && id != __uuidof(IWMHeaderInfo3)) {
      return ComObject::QueryInterface(id, object);
    }
    *object = static_cast<IWMHeaderInfo3*>(this);
    // The pointer handed out counts as a reference of its own, which the caller gives back with
    // Release.
    AddRef();
    return S_OK;
  }

  STDMETHODIMP Open(const WCHAR* path) override {
    // Loads into a local first, so a failed Open leaves the previous path and attributes as they
    // were.
    auto file = MediaFile::load(path);
    if (!file) return E_FAIL;
    path_ = path;
    file_ = std::move(*file);
    return S_OK;
  }
  STDMETHODIMP Close() override { return S_OK; }
  STDMETHODIMP Flush() override {
    // A file that refuses changes fails before save is called, so nothing is written to disk.
    return !file_.refusesChanges && file_.save(path_) ? S_OK : E_FAIL;
  }

  STDMETHODIMP GetAttributeCountEx(WORD stream, WORD* count) override {
    *count = static_cast<WORD>(attributesOf(stream).size());
    return S_OK;
  }

  STDMETHODIMP GetAttributeIndices(WORD stream, LPCWSTR name, WORD* /*language*/, WORD* indices,
                                   WORD* count) override {
    const auto attributes = attributesOf(stream);
    std::vector<WORD> found;
    for (WORD index = 0; index < attributes.size(); ++index) {
      if (attributes[index]->name == name) found.push_back(index);
    }
    // With two matches and room for one, the caller gets kBufferTooSmall and a count of 2. No
    // match is a success with a count of 0.
    return deliver(indices, count, found.size(), [&] { std::ranges::copy(found, indices); });
  }

  STDMETHODIMP GetAttributeByName(WORD* stream, LPCWSTR name, WMT_ATTR_DATATYPE* type, BYTE* value,
                                  WORD* size) override {
    // When a name occurs more than once, the first in file order wins.
    for (const MediaAttribute* attribute : attributesOf(*stream)) {
      if (attribute->name == name) return deliverValue(*attribute, type, value, size);
    }
    return kNotFound;
  }

  STDMETHODIMP GetAttributeByIndexEx(WORD stream, WORD index, LPWSTR name, WORD* nameLength,
                                     WMT_ATTR_DATATYPE* type, WORD* language, BYTE* value,
                                     DWORD* size) override {
    const MediaAttribute* attribute = find(stream, index);
    if (!attribute) return E_INVALIDARG;
    *language = 0;
    const std::size_t length = attribute->name.size() + 1;
    // The length counts the terminator, so "WM/Text" needs 8. If the name does not fit, the call
    // ends before the type and the value size are written.
    const HRESULT result = deliver(name, nameLength, length,
                                   [&] { std::copy_n(attribute->name.c_str(), length, name); });
    return FAILED(result) ? result : deliverValue(*attribute, type, value, size);
  }

  STDMETHODIMP AddAttribute(WORD stream, LPCWSTR name, WORD* index, WMT_ATTR_DATATYPE type,
                            WORD language, const BYTE* value, DWORD size) override {
    if (file_.refusesChanges || stream == kEveryStream) return E_FAIL;
    *index = static_cast<WORD>(attributesOf(stream).size());
    // The new attribute goes to the end of the list, so its index is the number that its stream
    // had before. For attributes on streams 0, 1, 0, another on stream 0 gets index 2.
    file_.attributes.push_back({.name = name, .stream = stream});
    return ModifyAttribute(stream, *index, type, language, value, size);
  }

  STDMETHODIMP ModifyAttribute(WORD stream, WORD index, WMT_ATTR_DATATYPE type, WORD /*language*/,
                               const BYTE* value, DWORD size) override {
    MediaAttribute* attribute = find(stream, index);
    if (file_.refusesChanges || !attribute) return E_FAIL;
    // Both enumerations number these types alike, from 0 for a 32-bit integer to 4 for a 64-bit
    // one, so a cast is enough. The type must be stored before parse reads it.
    attribute->type = static_cast<AttributeType>(type);
    ValueLayout::parse(value, size, *attribute);
    return S_OK;
  }

  STDMETHODIMP DeleteAttribute(WORD stream, WORD index) override {
    const MediaAttribute* attribute = find(stream, index);
    if (file_.refusesChanges || !attribute) return E_FAIL;
    // The distance from the start of the vector turns an index within a stream into a position in
    // the whole list: on streams 0, 1, 0, index 1 of stream 0 is position 2. Later attributes of
    // the stream move down by one, so several are best deleted from the highest index.
    file_.attributes.erase(file_.attributes.begin() + (attribute - file_.attributes.data()));
    return S_OK;
  }

  STANDIN_UNUSED(GetAttributeCount, WORD, WORD*)
  STANDIN_UNUSED(GetAttributeByIndex, WORD, WORD*, WCHAR*, WORD*, WMT_ATTR_DATATYPE*, BYTE*, WORD*)
  STANDIN_UNUSED(SetAttribute, WORD, LPCWSTR, WMT_ATTR_DATATYPE, const BYTE*, WORD)
  STANDIN_UNUSED(GetMarkerCount, WORD*)
  STANDIN_UNUSED(GetMarker, WORD, WCHAR*, WORD*, QWORD*)
  STANDIN_UNUSED(AddMarker, LPCWSTR_WMSDK_TYPE_SAFE, QWORD)
  STANDIN_UNUSED(RemoveMarker, WORD)
  STANDIN_UNUSED(GetScriptCount, WORD*)
  STANDIN_UNUSED(GetScript, WORD, WCHAR*, WORD*, WCHAR*, WORD*, QWORD*)
  STANDIN_UNUSED(AddScript, LPCWSTR_WMSDK_TYPE_SAFE, LPCWSTR_WMSDK_TYPE_SAFE, QWORD)
  STANDIN_UNUSED(RemoveScript, WORD)
  STANDIN_UNUSED(GetCodecInfoCount, DWORD*)
  STANDIN_UNUSED(GetCodecInfo, DWORD, WORD*, WCHAR*, WORD*, WCHAR*, WMT_CODEC_INFO_TYPE*, WORD*,
                 BYTE*)
  STANDIN_UNUSED(AddCodecInfo, LPCWSTR_WMSDK_TYPE_SAFE, LPCWSTR_WMSDK_TYPE_SAFE,
                 WMT_CODEC_INFO_TYPE, WORD, BYTE*)

 private:
  // Indices count within this list, so they differ from one stream number to another.
  std::vector<MediaAttribute*> attributesOf(WORD stream) {
    std::vector<MediaAttribute*> attributes;
    for (MediaAttribute& attribute : file_.attributes) {
      // These pointers lead into the vector itself and hold only until an attribute is added or
      // erased.
      if (stream == kEveryStream || attribute.stream == stream) attributes.push_back(&attribute);
    }
    return attributes;
  }

  MediaAttribute* find(WORD stream, WORD index) {
    const auto attributes = attributesOf(stream);
    return index < attributes.size() ? attributes[index] : nullptr;
  }

  // Size is a template parameter because lookup by name counts in WORD and lookup by index in
  // DWORD. The type is written even when the value does not fit.
  template <typename Size>
  static HRESULT deliverValue(const MediaAttribute& attribute, WMT_ATTR_DATATYPE* type, BYTE* value,
                              Size* size) {
    *type = static_cast<WMT_ATTR_DATATYPE>(attribute.type);
    const ValueLayout layout(attribute, value);
    return deliver(value, size, layout.bytes().size(),
                   [&] { std::ranges::copy(layout.bytes(), value); });
  }

  std::wstring path_;
  MediaFile file_;
};

}  // namespace
}  // namespace velmora::standin

// The object starts with one reference, which passes to the caller.
extern "C" __declspec(dllexport) HRESULT WINAPI WMCreateEditor(IWMMetadataEditor** editor) {
  *editor = new velmora::standin::MetadataEditor;
  return S_OK;
}
