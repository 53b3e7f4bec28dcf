/*
 * Writes prints as text, reads them back, and judges whether two are alike.
 */
#include "analysis/fingerprint/print_text.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "core/error.h"

namespace velmora {

void writePrint(std::ostream& text, const PrintValues& print) {
  for (std::size_t i = 0; i < print.size(); ++i) {
    text << print[i] << ((i + 1) % kPrintBands == 0 ? " \n" : " ");
  }
  text << '\n';
}

PrintValues readPrint(std::istream& text, const std::string& name) {
  PrintValues print{};
  for (double& value : print) text >> value;
  // A failed read leaves the stream failed, so one check after the loop covers every value.
  if (!text) throw KestravError("ERROR: " + name + ": could not load");
  return print;
}

PrintVerdict comparePrints(const PrintValues& a, const PrintValues& b, double threshold) {
  double distances = 0.0;
  for (int row = 0; row < kPrintRows; ++row) {
    double squares = 0.0;
    for (int i = row * kPrintBands; i < (row + 1) * kPrintBands; ++i) {
      squares += (a[i] - b[i]) * (a[i] - b[i]);
    }
    distances += std::sqrt(squares);
  }
  // Rows that each lie 0.05 apart give 5, the same under a threshold of 10. A distance equal to
  // the threshold counts as different.
  return distances / kPrintRows * 100 < threshold ? PrintVerdict::same : PrintVerdict::different;
}

}  // namespace velmora
