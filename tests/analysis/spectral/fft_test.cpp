/*
 * Compares the fast transform with a directly summed Fourier transform, then checks the global
 * controls that slow down or end long computations. The throttle count makes some transforms
 * pause, a stop request lifts those pauses, and a quick shutdown makes the spectral loops and the
 * resampler throw. The fixture resets all three controls after each of its tests.
 */
#include <gmock/gmock.h>

#include <complex>
#include <numbers>

#include "analysis/analysis_controls.h"
#include "analysis/spectral/lpc_obj.h"
#include "analysis/spectral/real_fft.h"
#include "analysis/spectral/spectrum_obj.h"
#include "support/signal_builder.h"

namespace velmora {
namespace {

TEST(RealFft, AgreesWithTheDefinitionAtEverySize) {
  for (int size = 4; size <= 8192; size *= 2) {
    const Samples samples = noiseSamples(1000, size);
    RealFft fft(size);
    std::ranges::copy(samples, fft.input().begin());
    const auto& spectrum = fft.Transform();

    std::vector<std::complex<double>> turns(size);
    // The factors repeat after size steps, so one table indexed by j * k modulo size serves every
    // bin.
    for (int j = 0; j < size; ++j) turns[j] = std::polar(1.0, -2 * std::numbers::pi * j / size);
    // The direct sum costs size steps per bin, so large sizes check every 61st bin. Counting down
    // from size / 2 makes sure the highest bin is included.
    for (int k = size / 2; k >= 0; k -= size > 512 ? 61 : 1) {
      std::complex<double> expected;
      for (int j = 0; j < size; ++j) expected += turns[j * k % size] * (1.0 * samples[j]);
      ASSERT_LT(std::abs(expected - std::complex(spectrum.re[k], spectrum.im[k])), 1e-8)
          << "bin " << k << " of " << size;
    }
  }
  EXPECT_THROW(RealFft(500), KestravError);
}

class AnalysisControls : public testing::Test {
 protected:
  ~AnalysisControls() override {
    fftThrottleCount = 0;
    analysisStopRequested = false;
    quickShutdownRequested = false;
  }

  static std::string nextPauses(int transforms) {
    std::string pauses;
    while (transforms-- > 0) pauses += std::to_string(nextTransformPauseMs());
    return pauses;
  }
};

TEST_F(AnalysisControls, ThrottlePausesUntilAStopIsRequested) {
  EXPECT_EQ(nextPauses(8), "00000000");
  fftThrottleCount = 5;
  // Pauses come six transforms apart at a count of 5. Matching a substring leaves open where in
  // the thirteen the first one falls.
  EXPECT_THAT(nextPauses(13), testing::HasSubstr("1000001"));
  analysisStopRequested = true;
  EXPECT_EQ(nextPauses(8), "00000000");
}

TEST_F(AnalysisControls, QuickShutdownEndsEveryLongLoop) {
  SignalObj signal = monoSignal(noiseSamples(1000, 2000), 22050);
  SpectrumObj spectrum(signal, 512, WindowType::none);
  LpcObj lpc;
  lpc.SetSignal(signal);
  SignalObj residual;

  // The flag goes up after the set-up, so that the exceptions come from the calls below.
  quickShutdownRequested = true;
  EXPECT_THROW(spectrum.Compute(0.0), QuickShutdown);
  EXPECT_THROW(lpc.Compute(0.0), QuickShutdown);
  EXPECT_THROW(lpc.Residual(residual), QuickShutdown);
  EXPECT_THROW(signal.Resample(44100), QuickShutdown);
}

}  // namespace
}  // namespace velmora
