#pragma once

#include <iosfwd>

#include "analysis/fingerprint/compute_print.h"

// Prints as text, for developers.

namespace velmora {

// A line for each row, then an empty one.
void writePrint(std::ostream& text, const PrintValues& print);

// Reads what writePrint wrote. Throws KestravError, naming the text as `name`, when it cannot.
PrintValues readPrint(std::istream& text, const std::string& name);

enum class PrintVerdict { same = 11, different = 12 };

// The same when the mean distance between their rows, in percent, is below the threshold.
PrintVerdict comparePrints(const PrintValues& a, const PrintValues& b, double threshold);

}  // namespace velmora
