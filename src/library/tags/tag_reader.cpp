/*
 * Derives the numeric track and year from the texts that getText() supplies.
 */
#include "library/tags/tag_reader.h"

#include "core/text/numbers.h"

namespace velmora {

int TagReader::getTrackNumber() const { return leadingNumber(getTrackText()); }

int TagReader::getYear() const { return leadingNumber(getYearText()); }

}  // namespace velmora
