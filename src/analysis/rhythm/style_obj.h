#pragma once

#include <string>
#include <vector>

#include "analysis/rhythm/rhythm_obj.h"
#include "analysis/rhythm/style_entry.h"

namespace velmora {

struct StyleResult {
  std::string genre = "NoDetection";
  std::string name = "NoDetection";
  int id = 0;
  double score = 0.0;  // The share of the song's bars that fit; a near fit counts in part.
};

// Recognises the drum style of a song from its bars.
class StyleObj {
 public:
  // Takes the styles to match against; later calls change nothing.
  void Init(std::vector<StyleEntry> styles = builtInStyles());

  // Finds the two styles that most bars fit. A bar may start on any sixteenth, and its high row
  // may lie one sixteenth off its low row. Throws `KestravError` before `Init`.
  void DetermineFromRhythm(const RhythmObj& rhythm);

  const StyleResult& Best() const { return best_; }
  const StyleResult& Second() const { return second_; }

 private:
  std::vector<StyleEntry> styles_;
  StyleResult best_;
  StyleResult second_;
};

}  // namespace velmora
