/*
 * Measures digital filters by sending tones through them and comparing the settled gain with the
 * theory or with the design limits. The Butterworth filter is also checked for its time shift and
 * clipping, the elliptical one for its choice of order and its handling of stereo. The last test
 * checks the elliptic functions against the standard library's integrals.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "analysis/signal/butterworth_filter.h"
#include "analysis/signal/elliptic_functions.h"
#include "analysis/signal/elliptical_filter.h"
#include "core/error.h"
#include "support/signal_builder.h"

namespace velmora {
namespace {

constexpr int kFilterRate = 22050;

using FilterKind = std::function<void(DigitalFilter&)>;

// The settled gain for a tone of a whole number of Hz.
double gainDb(DigitalFilter&& filter, const FilterKind& kind, int hz) {
  constexpr double kAmplitude = 25000;
  // The first second lets the filter settle and the next is measured. The 20 extra samples keep
  // the zeros at the end of a shifted output out of the measurement.
  Samples samples = sineSamples(hz, kAmplitude, 2 * kFilterRate + 20, kFilterRate);
  // Input and output are the same buffer, so the filter has to work in place.
  filter.Bind(samples, samples, kFilterRate);
  kind(filter);
  // Starting above zero keeps the logarithm finite when nothing passes.
  double energy = 1.0;
  for (const double x : std::span(samples).subspan(kFilterRate, kFilterRate)) energy += x * x;
  // Over whole cycles the mean square of a sine is half its squared amplitude, hence the factor 2.
  return 10 * std::log10(2 * energy / kFilterRate / (kAmplitude * kAmplitude));
}

TEST(ButterworthFilter, FollowsTheTextbookResponse) {
  // The bilinear transform bends the frequency axis by this tangent, so the expected curves must
  // be bent as well.
  const auto warp = [](double hz) { return std::tan(std::numbers::pi * hz / kFilterRate); };
  const auto db = [](double ratio) { return -10 * std::log10(1 + ratio * ratio); };
  const auto measured = [](const FilterKind& kind, int hz) {
    return gainDb(ButterworthFilter(), kind, hz);
  };
  for (const int hz : {75, 150, 600, 1700, 2100, 2300}) {
    // At the 150 Hz corner the ratio is 1, which gives -3.01 dB.
    const double low = std::pow(warp(hz) / warp(150), 2);
    const double angle = 2 * std::numbers::pi / kFilterRate;
    // The ratio is 0 at the centre of 2000 Hz and its inverse infinite there, so that tone is not
    // in the list.
    const double band =
        (std::cos(angle * 2000) - std::cos(angle * hz)) / std::sin(angle * hz) / warp(600);
    EXPECT_NEAR(measured([](auto& f) { f.LowPass(150, 0); }, hz), db(low), 0.02);
    EXPECT_NEAR(measured([](auto& f) { f.HighPass(150, 0); }, hz), db(1 / low), 0.02);
    EXPECT_NEAR(measured([](auto& f) { f.BandPass(2000, 600, 0); }, hz), db(band), 0.02);
    EXPECT_NEAR(measured([](auto& f) { f.BandReject(2000, 600, 0); }, hz), db(1 / band), 0.02);
  }
}

TEST(ButterworthFilter, LowPassComesTwentySamplesEarlyAndClips) {
  const auto lowPassed = [](int count) {
    Samples samples(count, 32767);
    ButterworthFilter filter;
    filter.Bind(samples, samples, kFilterRate);
    filter.LowPass(150, 0);
    return samples;
  };
  // With fewer than 20 samples the output isn't shifted.
  const Samples unshifted = lowPassed(19);
  const Samples shifted = lowPassed(500);
  EXPECT_TRUE(std::ranges::is_sorted(unshifted));
  // Extends the last slope by two samples, to where sample 20 would be: a + 2 * (a - b) = 3a - 2b.
  EXPECT_NEAR(shifted[0], 3 * unshifted[18] - 2 * unshifted[17], 100);
  EXPECT_EQ(shifted[84], 32767);  // The top of the overshoot.
  EXPECT_THAT(std::span(shifted).last(21), testing::Contains(0).Times(20));
  // With exactly 20 samples everything moves out and only zeros stay.
  EXPECT_EQ(lowPassed(20), Samples(20));
}

TEST(EllipticalFilter, MeetsItsRippleAndAttenuation) {
  const struct {
    FilterKind kind;
    int edge;
    std::vector<int> passed, stopped;
  } cases[] = {
      {[](auto& f) { f.LowPass(150, 0.5); }, 150, {10, 45, 80, 115, 145}, {225, 260, 400, 9000}},
      {[](auto& f) { f.HighPass(2000, 0.5); }, 2000, {2100, 3000, 10000}, {50, 700, 1000}},
      {[](auto& f) { f.BandPass(2000, 600, 0.2); }, 1700, {1850, 2000, 2300}, {300, 1240, 2760}},
      {[](auto& f) { f.BandPass(2000, 600, 0.3); }, 1700, {1850, 2000, 2300}, {300, 1010, 2990}},
  };
  // The filters scale their output by 0.93, about -0.63 dB, which is taken out before comparing.
  const double headroomDb = 20 * std::log10(0.93);
  for (const auto& c : cases) {
    const auto at = [&](int hz) { return gainDb(EllipticalFilter(), c.kind, hz) - headroomDb; };
    EXPECT_NEAR(at(c.edge), 0.0, 0.01);
    // The passband may rise up to 1 dB above the gain at its edge, but not fall below it.
    for (const int hz : c.passed) EXPECT_NEAR(at(hz), 0.5, 0.51) << hz;
    for (const int hz : c.stopped) EXPECT_LT(at(hz), -60 + 1) << hz;
  }
  EXPECT_LT(gainDb(EllipticalFilter(), cases[0].kind, 225) - headroomDb, -60);
}

TEST(EllipticalFilter, TakesTheOrderItNeedsOrRefuses) {
  const auto tempoSections = designEllipticFilter(kFilterRate, {150, 225}).sections;
  ASSERT_EQ(tempoSections.size(), 3U);
  for (const EllipticSection& pair : tempoSections) {
    EXPECT_NE(pair.z2, 0.0F);
    EXPECT_NE(pair.p2, 0.0F);
  }

  // A wider transition needs one order less, so the third section has only a single pole and zero.
  const EllipticSection firstOrder = designEllipticFilter(kFilterRate, {150, 300}).sections.at(2);
  EXPECT_EQ(firstOrder.z1, 1.0F);
  EXPECT_EQ(firstOrder.z2, 0.0F);
  EXPECT_EQ(firstOrder.p2, 0.0F);

  // These leave no transition, a far too narrow one, and a stop edge above half the rate, 11025
  // Hz.
  for (const float stopHz : {150.0F, 150.001F, 12000.0F}) {
    EXPECT_THROW(designEllipticFilter(kFilterRate, {150, stopHz}), KestravError) << stopHz;
  }
  EXPECT_THROW(EllipticalFilter().BandReject(2000, 600, 0.5), KestravError);
}

TEST(EllipticalFilter, ReadsTheFirstChannelOfStereo) {
  const auto lowPassed = [](const SignalObj& signal) {
    Samples output(signal.frames());
    EllipticalFilter filter;
    filter.Bind(signal, output);
    filter.LowPass(150, 0.5);
    return output;
  };
  const Samples left = noiseSamples(30000, 1000);
  EXPECT_EQ(lowPassed(stereoSignal(left, noiseSamples(30000, 1000, 2), kFilterRate)),
            lowPassed(monoSignal(left, kFilterRate)));
}

TEST(EllipticFunctions, InvertTheIncompleteIntegral) {
  constexpr double kAmplitude = 0.6;
  for (const double parameter : {0.0, 0.5, 0.999, 1.0, 2.0}) {
    const double modulus = std::sqrt(parameter);
    const double u =
        parameter <= 1
            ? std::ellint_1(modulus, kAmplitude)
            : std::ellint_1(1 / modulus, std::asin(modulus * std::sin(kAmplitude))) / modulus;
    // The second argument is the complement of the parameter, not the parameter itself.
    const auto [sn, cn, dn] = jacobiFunctions(u, 1 - parameter);
    EXPECT_NEAR(sn, std::sin(kAmplitude), 1e-12) << parameter;
    EXPECT_NEAR(cn, std::cos(kAmplitude), 1e-12) << parameter;
    EXPECT_NEAR(dn, std::sqrt(1 - parameter * sn * sn), 1e-12) << parameter;
  }
  EXPECT_NEAR(completeEllipticIntegral(0.8), std::comp_ellint_1(0.8), 2e-8);
}

}  // namespace
}  // namespace velmora
