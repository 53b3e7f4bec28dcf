#pragma once

namespace velmora {

// The tempos that the estimators consider, in beats per minute.
inline constexpr int kMinTempo = 40;
inline constexpr int kMaxTempo = 190;

// Where the bars of a song lie.
struct BarGrid {
  double tempo = 120.0;  // Beats per minute.
  int phaseMs = 0;       // The start of the first bar.
  int beatsPerBar = 4;

  double BarMs() const { return beatsPerBar * 60000.0 / tempo; }
  // The tempo at which a bar takes this long.
  double TempoOfBar(double barMs) const { return beatsPerBar * 60000.0 / barMs; }
  int WholeBarsIn(double durationMs) const {
    return static_cast<int>(durationMs * tempo / (beatsPerBar * 60000.0));
  }

  // Moves the phase by whole bars to the bar that starts first from `firstMs` on.
  void RewindTo(double firstMs) {
    const int bars = static_cast<int>((phaseMs - firstMs) / BarMs());
    phaseMs = static_cast<int>(phaseMs - bars * BarMs());
  }
};

}  // namespace velmora
