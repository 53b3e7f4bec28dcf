#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The front end's text for a resource id. There is no string table, so every id gives the empty
// text unless a lookup has been installed; null removes it.
std::wstring lookupFrontEndString(std::int32_t id);
using FrontEndStringLookup = std::wstring (*)(std::int32_t id);
void setFrontEndStringLookup(FrontEndStringLookup lookup);

// A text in the user's language, looked up by its resource id when first needed. Any thread may use
// it. The id 0 is the empty text.
class IString {
 public:
  IString() = default;
  explicit IString(std::int32_t id);
  // Not meant to happen, and logged.
  IString(const IString& other);
  IString& operator=(const IString&) = delete;
  ~IString();

  std::wstring getText() const;
  std::size_t length() const { return getText().size(); }

  // Has the text looked up again, as after a change of language.
  void clearCache();
  static void clearAllCaches();

 private:
  std::int32_t id_ = 0;
  mutable std::optional<std::wstring> text_;
};

// The text with its first "%s" replaced by the argument and each "%%" by "%". All else is copied.
std::wstring formatIString(const IString& format, std::wstring_view argument);

}  // namespace velmora
