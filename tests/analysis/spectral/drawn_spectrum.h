#pragma once

#include <algorithm>
#include <functional>

#include "analysis/spectral/spectrum_obj.h"
#include "support/signal_builder.h"

namespace velmora {

// A spectrogram with made-up cells, whose frames are 100 ms and whose bins 1 Hz apart.
class DrawnSpectrum {
 public:
  static constexpr int kBins = 500;

  DrawnSpectrum(int frames, const std::function<float(int frame, int bin)>& cellAt)
      : signal_(monoSignal(Samples(frames * 100), 2 * kBins)) {
    spectrum_.SetSignal(signal_);
    spectrum_.SetStep(100);
    const auto cells = spectrum_.AllocateFrames(kBins, frames);
    for (int i = 0; i < frames * kBins; ++i) cells[i] = cellAt(i / kBins, i % kBins);
  }

  // Each frame is 1 in the bins listed for it, else 0.
  explicit DrawnSpectrum(const std::vector<std::vector<int>>& peaks)
      : DrawnSpectrum(static_cast<int>(peaks.size()), [&](int frame, int bin) {
          return static_cast<float>(std::ranges::count(peaks[frame], bin));
        }) {}

  DrawnSpectrum(DrawnSpectrum&&) = delete;

  SpectrumObj* operator->() { return &spectrum_; }
  SpectrumObj& operator*() { return spectrum_; }

 private:
  SignalObj signal_;
  SpectrumObj spectrum_;
};

}  // namespace velmora
