/*
 * Gives typed access to attributes and walks through tags on top of the tag scanner. The walker
 * remembers where the current tag starts and where the search resumes; takeBody relies on both, so
 * a successful next must come before it.
 */
#include "mix/recipes/text/element.h"

#include "core/text/encoding.h"
#include "core/text/numbers.h"

namespace velmora {

std::wstring Attributes::wideText(std::string_view name) const {
  return multiByteToWide(text(name));
}

bool Attributes::isOn(std::string_view name) const {
  const std::string value = text(name);
  return value == "on" || value == "true";
}

double Attributes::decimal(std::string_view name, double absent) const {
  const std::string value = text(name);
  return value.empty() ? absent : leadingDecimal(value);
}

int Attributes::integer(std::string_view name, int absent) const {
  const std::string value = text(name);
  return value.empty() ? absent : leadingNumber(value);
}

bool TagWalker::next() {
  while (const auto tag = nextTag(resumeAt_, text_)) {
    tagStart_ = resumeAt_;
    // The scanner reports the start of a comment as a tag, and a position that moves here shows
    // that it was one.
    resumeAt_ = skipComment(tagStart_, text_);
    if (resumeAt_ != tagStart_) continue;

    tag_ = *tag;
    // One step past the "<" is enough for the next search to go on to the tags inside this
    // element.
    ++resumeAt_;
    return true;
  }
  return false;
}

std::string_view TagWalker::takeBody() {
  // The scan must start at the start tag again for the nesting to be counted from it. It then
  // leaves the walker behind the end tag.
  resumeAt_ = tagStart_;
  return getElementBody(resumeAt_, text_);
}

}  // namespace velmora
