/*
 * Checks how memory left over behind a signal's samples is lent out again, and that resampling
 * inside the signal's own buffer gives the same result as resampling between two buffers. The
 * tests go from the bare allocator, through arrays that draw on a prepared signal's spare bytes,
 * to the conversion in place.
 */
#include "analysis/signal/spare_memory.h"

#include <gmock/gmock.h>

#include "analysis/signal/rate_converter.h"
#include "support/signal_builder.h"

namespace velmora {
namespace {

TEST(SpareMemory, LendsTheFirstAlignedGapThatFits) {
  alignas(64) std::byte bytes[320];
  // The usable range starts off alignment, so the first loan begins at kFirst and the bytes before
  // it stay unused.
  SpareMemory spare({bytes + 2, std::end(bytes)}, nullptr);
  constexpr std::size_t kFirst = alignof(std::max_align_t);

  EXPECT_EQ(spare.Lend(127 - kFirst), bytes + kFirst);
  EXPECT_EQ(spare.Lend(64), bytes + 128);
  EXPECT_EQ(spare.Lend(129), nullptr);
  EXPECT_FALSE(spare.TakeBack(bytes));
  EXPECT_TRUE(spare.TakeBack(bytes + kFirst));
  // The gap just returned holds 128 - kFirst bytes, which is too few, so the search moves on to
  // the last 128 bytes.
  EXPECT_EQ(spare.Lend(128), bytes + 192);
  EXPECT_EQ(spare.Lend(128 - kFirst), bytes + kFirst);
  EXPECT_EQ(spare.Lend(1), nullptr);
}

TEST(SpareMemory, ArraysBehindAPreparedSignalSpareItAndMayOutliveIt) {
  SignalObj signal = stereoSignal(noiseSamples(9000, 4000), noiseSamples(9000, 4000, 2), 44100);
  const void* bufferEnd = std::to_address(signal.samples().end());
  signal.PrepareDecoded(22050, 2.2);
  const Samples prepared = samplesOf(signal);

  const SignalObj copy = signal.Clone();
  const SpareVector<float> fitting(1500, 1.0F, signal.spareMemory());
  const SpareVector<float> onTheHeap(1500, 2.0F, signal.spareMemory());
  EXPECT_GE(copy.samples().data(), std::to_address(signal.samples().end()));
  EXPECT_LE(static_cast<const void*>(std::to_address(fitting.end())), bufferEnd);
  EXPECT_EQ(samplesOf(signal), prepared);

  signal = {};
  EXPECT_EQ(samplesOf(copy), prepared);
  EXPECT_THAT(fitting, testing::Each(1.0F));
  EXPECT_THAT(onTheHeap, testing::Each(2.0F));
}

TEST(SpareMemory, ResamplingInPlaceNeverOvertakesItsInput) {
  // The output at 22051 Hz is barely shorter than the input, which leaves writing the least room
  // behind reading.
  for (const int rate : {22050, 22051, 24000, 44100, 192000}) {
    const Samples input = noiseSamples(20000, 30000);
    SignalObj signal = monoSignal(input, rate);
    signal.Resample(22050);

    Samples expected(signal.frames());
    RateConverter converter(RateConverter::Method::largeFilter);
    converter.Setup(22050.0 / rate, 1, 1.0);
    converter.Process(input, expected);
    EXPECT_EQ(samplesOf(signal), expected) << rate;
  }
}

}  // namespace
}  // namespace velmora
