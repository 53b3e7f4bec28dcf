#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace velmora {

// Replaces decimal references and the Latin-1 and markup entities of HTML 4 by their Latin-1 byte.
// Anything else stays as it is.
std::string decodeHtmlEntities(std::string_view text);
// The replacement for "eacute" or "#233"; empty when there is none.
std::string lookupHtmlEntity(std::string_view name);
// The character of the code's low 8 bits; empty when those are 0.
std::string charToString(std::int32_t code);

// Escapes < > " and &, but not the apostrophe.
std::wstring xmlEscape(std::wstring_view text);
std::string xmlEscape(std::string_view text);

// Each code unit up to 128 as one byte, each higher one as a decimal reference.
std::string xmlCharRefs(std::wstring_view text);
bool writeXmlCharRefs(File& file, std::wstring_view text);

}  // namespace velmora
