/*
 * Implements AsfHeader on the Windows Media metadata editor. Numbers, flags and plain texts are
 * read by name at file level, while user texts and pictures are found by listing the indices of
 * their name over all streams and reading by index. The writers list indices first, then replace
 * what exists or add what does not; a size of zero stands for removal on both paths. Changes stay
 * in the editor until flush(), and the destructor closes it.
 */
#include "library/tags/wma/asf_header.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "library/tags/wma/win32/attribute_value.h"

namespace velmora {
namespace {

constexpr wchar_t kUserTextName[] = L"WM/Text";
constexpr wchar_t kPictureName[] = L"WM/Picture";
constexpr WORD kWholeFile = 0;
constexpr WORD kFirstStream = 1;
constexpr WORD kDefaultLanguage = 0;
// In bytes, the buffer for reads by name. A longer value makes the runtime call fail and so reads
// as empty.
constexpr WORD kLongestPlainValue = 10240;

using Indices = std::vector<WORD>;

// An index means something only together with the stream number that it was asked for under.
struct AttributePlace {
  WORD stream;
  WORD index;
};

// A value to write. A size of zero removes the attribute.
struct NewValue {
  WMT_ATTR_DATATYPE type;
  // Borrowed, as are the pointers inside a structure it points to; all must live until add() or
  // replace() returns.
  const void* value;
  std::size_t size;
};

class RuntimeAsfHeader final : public AsfHeader {
 public:
  // Takes an editor that has already opened its file, because the destructor closes it
  // unconditionally. findInterfaces() must succeed before anything else is called: info_ and
  // info3_ are null until then.
  explicit RuntimeAsfHeader(ComPtr<IWMMetadataEditor> openEditor)
      : editor_(std::move(openEditor)) {}
  ~RuntimeAsfHeader() override { editor_->Close(); }

  bool findInterfaces() { return SUCCEEDED(editor_.As(&info_)) && SUCCEEDED(editor_.As(&info3_)); }

  std::wstring readText(const wchar_t* name) const override;
  std::int32_t readInt32(const wchar_t* name) const override {
    // A missing attribute and one of another type both end up as zero, so a caller cannot tell
    // them from a stored zero.
    return readByName(name).as<std::int32_t>(WMT_TYPE_DWORD).value_or(0);
  }
  std::int64_t readInt64(const wchar_t* name) const override {
    return readByName(name).as<std::int64_t>(WMT_TYPE_QWORD).value_or(0);
  }
  bool readBool(const wchar_t* name) const override {
    return readByName(name).as<BOOL>(WMT_TYPE_BOOL).value_or(FALSE) != FALSE;
  }
  std::optional<std::wstring> readUserText(std::wstring_view description) const override;
  TagImage readPicture() const override;

  bool writeText(const wchar_t* name, std::wstring_view text) override;
  bool writeUserText(std::wstring_view description, std::wstring_view text) override;
  bool writePicture(const TagImage& image) override;
  bool flush() override { return SUCCEEDED(editor_->Flush()); }

 private:
  struct FoundText {
    AttributePlace place;
    std::wstring text;
  };

  // These two give an empty value on failure.
  AttributeValue readByName(const wchar_t* name) const;
  AttributeValue readAt(AttributePlace place) const;
  std::optional<Indices> indicesOf(WORD stream, const wchar_t* name) const;
  std::optional<FoundText> findUserText(const Indices& indices,
                                        std::wstring_view description) const;

  bool add(WORD stream, const wchar_t* name, const NewValue& value);
  bool replace(AttributePlace place, const NewValue& value);

  // Three interfaces of one object: the editor flushes and closes, info_ reads by name, and info3_
  // lists, reads by index and writes.
  ComPtr<IWMMetadataEditor> editor_;
  ComPtr<IWMHeaderInfo> info_;
  ComPtr<IWMHeaderInfo3> info3_;
};

std::wstring RuntimeAsfHeader::readText(const wchar_t* name) const {
  const AttributeValue value = readByName(name);
  // Numbers are tried first, so a track stored as the number 7 reads as "7", just like one stored
  // as text.
  if (const auto number = value.as<std::int32_t>(WMT_TYPE_DWORD)) return std::to_wstring(*number);
  return value.type == WMT_TYPE_STRING ? value.textAt(value.bytes.data()) : std::wstring();
}

std::optional<std::wstring> RuntimeAsfHeader::readUserText(std::wstring_view description) const {
  // A failure to list the indices counts as having no such text. An entry that exists with an
  // empty text still gives a value, unlike a missing one.
  auto found = findUserText(indicesOf(kAllStreams, kUserTextName).value_or(Indices()), description);
  if (!found) return std::nullopt;
  return std::move(found->text);
}

// By index, since a length asked for by name has only sixteen bits.
TagImage RuntimeAsfHeader::readPicture() const {
  const auto indices = indicesOf(kAllStreams, kPictureName);
  if (!indices || indices->empty()) return {};
  // The lowest index is the first picture, the same choice that writePicture() makes.
  const AttributeValue value = readAt({kAllStreams, std::ranges::min(*indices)});
  const auto picture = value.as<WmPicture>(WMT_TYPE_BINARY);
  // The size inside the structure is the file's own claim; it must fit in the bytes that were read
  // before the picture is copied.
  if (!picture || value.from(picture->bytes).size() < picture->size) return {};
  return {wideToMultiByte(value.textAt(picture->mimeType)),
          {picture->bytes, picture->bytes + picture->size}};
}

bool RuntimeAsfHeader::writeText(const wchar_t* name, std::wstring_view text) {
  auto indices = indicesOf(kWholeFile, name);
  // No list means that the runtime failed, which is not the same as an empty list; adding here
  // could create a duplicate.
  if (!indices) return false;
  const std::wstring terminated(text);
  // The terminator is not counted: "Song" has a size of 8 bytes, and an empty text has zero, which
  // makes this a removal.
  const NewValue value = {WMT_TYPE_STRING, terminated.c_str(), text.size() * sizeof(wchar_t)};
  if (indices->empty()) return add(kWholeFile, name, value);

  // From the back, since a removal renumbers the attributes behind it.
  std::ranges::sort(*indices, std::greater());
  // Every file-level attribute of this name gets the same text, so that no old value is left for a
  // read by name to find. The first refusal stops the loop, with earlier changes already made in
  // the editor.
  return std::ranges::all_of(*indices, [&](WORD index) {
    return replace({kWholeFile, index}, value);
  });
}

bool RuntimeAsfHeader::writeUserText(std::wstring_view description, std::wstring_view text) {
  const auto indices = indicesOf(kAllStreams, kUserTextName);
  if (!indices) return false;
  const std::wstring terminatedDescription(description);
  const std::wstring terminatedText(text);
  const WmUserText userText = {terminatedDescription.c_str(), terminatedText.c_str()};
  const std::size_t size = (description.size() + 1 + text.size() + 1) * sizeof(wchar_t);
  // An empty text gives size zero, so an existing entry is deleted and a missing one is not
  // created.
  const NewValue value = {WMT_TYPE_BINARY, &userText, text.empty() ? 0 : size};

  if (const auto found = findUserText(*indices, description)) return replace(found->place, value);
  // The first text goes to file level, later ones to the first stream. Both are found again, since
  // lookups go over all streams.
  return add(indices->empty() ? kWholeFile : kFirstStream, kUserTextName, value);
}

bool RuntimeAsfHeader::writePicture(const TagImage& image) {
  const auto indices = indicesOf(kAllStreams, kPictureName);
  if (!indices) return false;
  const std::wstring mimeType = multiByteToWide(image.mimeType);
  // The fields are the MIME type, a picture type of 0, an empty description, then the size and the
  // bytes. Nothing is copied, so `mimeType` and `image` must outlive the write.
  const WmPicture picture = {mimeType.c_str(), 0, L"", static_cast<DWORD>(image.bytes.size()),
                             image.bytes.data()};
  // The 2 counts the terminators of the MIME type and of the empty description. For "image/png"
  // the strings take (9 + 2) * 2 = 22 bytes.
  const std::size_t size =
      sizeof picture + (mimeType.size() + 2) * sizeof(wchar_t) + image.bytes.size();
  const NewValue value = {WMT_TYPE_BINARY, &picture, image.bytes.empty() ? 0 : size};

  if (indices->empty()) return add(kWholeFile, kPictureName, value);
  return replace({kAllStreams, std::ranges::min(*indices)}, value);
}

AttributeValue RuntimeAsfHeader::readByName(const wchar_t* name) const {
  AttributeValue value(kLongestPlainValue);
  WORD stream = kWholeFile;
  WORD size = kLongestPlainValue;
  // `size` goes in as the capacity of the buffer and comes back as the length of the value, to
  // which the buffer is then cut.
  if (FAILED(info_->GetAttributeByName(&stream, name, &value.type, value.bytes.data(), &size))) {
    return AttributeValue(0);
  }
  value.bytes.resize(size);
  return value;
}

AttributeValue RuntimeAsfHeader::readAt(AttributePlace place) const {
  WORD nameLength = 0;
  WMT_ATTR_DATATYPE type{};
  WORD language = 0;
  DWORD size = 0;
  const auto get = [&](wchar_t* name, BYTE* bytes) {
    return SUCCEEDED(info3_->GetAttributeByIndexEx(place.stream, place.index, name, &nameLength,
                                                   &type, &language, bytes, &size));
  };

  // The first call passes no buffers and only learns the lengths; the second uses them as
  // capacities. The name has to be fetched along with the value but is then dropped.
  if (!get(nullptr, nullptr)) return AttributeValue(0);
  std::wstring name(nameLength, L'\0');
  AttributeValue value(size);
  if (!get(name.data(), value.bytes.data())) return AttributeValue(0);
  value.type = type;
  return value;
}

std::optional<Indices> RuntimeAsfHeader::indicesOf(WORD stream, const wchar_t* name) const {
  // The runtime is not asked for the indices of a file without attributes.
  WORD count = 0;
  if (FAILED(info3_->GetAttributeCountEx(kWholeFile, &count))) return std::nullopt;
  if (count == 0) return Indices();

  // Without a buffer this only reports how many indices there are. Null for the language means
  // that all languages match.
  if (FAILED(info3_->GetAttributeIndices(stream, name, nullptr, nullptr, &count))) {
    return std::nullopt;
  }
  Indices indices(count);
  if (count > 0 &&
      FAILED(info3_->GetAttributeIndices(stream, name, nullptr, indices.data(), &count))) {
    return std::nullopt;
  }
  return indices;
}

// `indices` must have been listed under kAllStreams, the stream number that the places are built
// with. Descriptions must match exactly, including case, and the first match wins.
std::optional<RuntimeAsfHeader::FoundText> RuntimeAsfHeader::findUserText(
    const Indices& indices, std::wstring_view description) const {
  for (const WORD index : indices) {
    const AttributePlace place = {kAllStreams, index};
    const AttributeValue value = readAt(place);
    if (value.bytes.empty()) break;
    const auto userText = value.as<WmUserText>(WMT_TYPE_BINARY);
    if (userText && value.textAt(userText->description) == description) {
      return FoundText{place, value.textAt(userText->text)};
    }
  }
  return std::nullopt;
}

bool RuntimeAsfHeader::add(WORD stream, const wchar_t* name, const NewValue& value) {
  // Removing what is not there counts as success.
  if (value.size == 0) return true;
  WORD index = 0;
  return SUCCEEDED(info3_->AddAttribute(stream, name, &index, value.type, kDefaultLanguage,
                                        static_cast<const BYTE*>(value.value),
                                        static_cast<DWORD>(value.size)));
}

bool RuntimeAsfHeader::replace(AttributePlace place, const NewValue& value) {
  // Indices listed before a deletion may no longer fit afterwards, so a caller that goes on must
  // work from the back or list them again.
  if (value.size == 0) return SUCCEEDED(info3_->DeleteAttribute(place.stream, place.index));
  return SUCCEEDED(info3_->ModifyAttribute(place.stream, place.index, value.type, kDefaultLanguage,
                                           static_cast<const BYTE*>(value.value),
                                           static_cast<DWORD>(value.size)));
}

}  // namespace

std::unique_ptr<AsfHeader> openAsfHeader(std::wstring_view path) {
  ComPtr<IWMMetadataEditor> editor = createMetadataEditor();
  if (!editor || FAILED(editor->Open(std::wstring(path).c_str()))) return nullptr;
  // From here on the header owns the open editor, so a failed interface query below still closes
  // the file.
  auto header = std::make_unique<RuntimeAsfHeader>(std::move(editor));
  if (!header->findInterfaces()) return nullptr;
  return header;
}

}  // namespace velmora
