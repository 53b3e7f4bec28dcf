#include "core/istring.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "core/log.h"

namespace velmora {
namespace {

constinit std::atomic<FrontEndStringLookup> frontEndStringLookup = nullptr;

struct IStringRegistry {
  std::mutex mutex;  // Guards every IString's cached text too.
  std::vector<IString*> strings;
};

// Made during the construction of the first IString, and so destroyed after the last.
IStringRegistry& iStringRegistry() {
  static IStringRegistry registry;
  return registry;
}

}  // namespace

std::wstring lookupFrontEndString(std::int32_t id) {
  const FrontEndStringLookup lookup = frontEndStringLookup;
  return lookup ? lookup(id) : std::wstring();
}

void setFrontEndStringLookup(FrontEndStringLookup lookup) { frontEndStringLookup = lookup; }

IString::IString(std::int32_t id) : id_(id) {
  if (id_ == 0) return;
  const std::scoped_lock lock(iStringRegistry().mutex);
  iStringRegistry().strings.push_back(this);
}

IString::IString(const IString& other) : IString(other.id_) {
  logMessage("Unexpected call to IString copy constructor.");
  const std::scoped_lock lock(iStringRegistry().mutex);
  text_ = other.text_;
}

IString::~IString() {
  if (id_ == 0) return;
  const std::scoped_lock lock(iStringRegistry().mutex);
  std::erase(iStringRegistry().strings, this);
}

std::wstring IString::getText() const {
  if (id_ == 0) return {};
  const std::scoped_lock lock(iStringRegistry().mutex);
  if (!text_) text_ = lookupFrontEndString(id_);
  return *text_;
}

void IString::clearCache() {
  const std::scoped_lock lock(iStringRegistry().mutex);
  text_.reset();
}

void IString::clearAllCaches() {
  const std::scoped_lock lock(iStringRegistry().mutex);
  for (IString* string : iStringRegistry().strings) string->text_.reset();
}

std::wstring formatIString(const IString& format, std::wstring_view argument) {
  const std::wstring pattern = format.getText();
  std::wstring result;
  bool filled = false;
  for (std::wstring_view rest = pattern; !rest.empty();) {
    if (!filled && rest.starts_with(L"%s")) {
      result += argument;
      filled = true;
      rest.remove_prefix(2);
    } else {
      result += rest.front();
      rest.remove_prefix(rest.starts_with(L"%%") ? 2 : 1);
    }
  }
  return result;
}

}  // namespace velmora
