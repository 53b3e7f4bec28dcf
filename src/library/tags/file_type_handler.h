#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "library/tags/tag_reader.h"

namespace velmora {

class SignalObj;

// One kind of song file. Handlers hold no state of a call, so any thread may use them.
class FileTypeHandler {
 public:
  virtual ~FileTypeHandler() = default;

  virtual std::wstring_view getName() const = 0;
  // With their dots, in lower case.
  virtual std::span<const std::wstring_view> getExtensions() const = 0;
  virtual bool isRawPcm() const { return false; }

  // Whether `path` is more than one of getExtensions() and ends in it, in any case.
  bool accepts(std::wstring_view path) const;

  // Null when such a file has no tags that we read. `skipStream` spares the look at the audio
  // stream that yields duration and bit rate.
  virtual std::unique_ptr<TagReader> openTags(std::wstring_view path, bool skipStream) const = 0;

  // Decodes the first `maxMs` milliseconds into `signal`, or everything when `maxMs` is not above
  // zero. False when the file holds no usable audio; the signal must then not be analysed.
  virtual bool loadSignal(SignalObj& signal, std::wstring_view path, int maxMs) const = 0;
};

// Whether `path` is more than `extension` and ends in it, ignoring the case of A to Z.
bool hasFileExtension(std::wstring_view path, std::wstring_view extension);

}  // namespace velmora
