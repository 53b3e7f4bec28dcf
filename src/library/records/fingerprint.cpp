/*
 * Builds fingerprints from computed spectra, compares them and turns them into bytes and back. A
 * comparison adds up the distances of matching rows against a fixed budget, first with a cheap
 * lower bound and then exactly. The stored form is the values followed by the keys, with a version
 * byte in front where write() or pack() makes it. Both ways of filling a fingerprint from outside
 * end in sortKeys(), which keeps the keys in descending order.
 */
#include "library/records/fingerprint.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/streams/memory_streams.h"
#include "library/records/truncation.h"

namespace velmora {
namespace {

constexpr int kFingerprintVersion = 1;
constexpr double kPrintScale = 32767.0;

// Together they let the rows of the unscaled prints lie 3.5 apart in all.
constexpr double similarityFactor = 50.0;
constexpr double kSimilarityUnit = 2293.69;

using PrintRow = std::span<const std::int16_t, Fingerprint::kRowLength>;

PrintRow rowOf(const Fingerprint& print, std::size_t row) {
  return PrintRow(&print.values[row * Fingerprint::kRowLength], Fingerprint::kRowLength);
}

double rowDistance(PrintRow a, PrintRow b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The operands widen to int before the subtraction, so even 32767 minus -32768 does not
    // overflow.
    const double difference = a[i] - b[i];
    sum += difference * difference;
  }
  return std::sqrt(sum);
}

// Never above rowDistance(), and several times quicker: without their low bits the values can be
// squared and summed eight at a time. Dropping those bits moves each difference by less than one
// step, and so the distance by less than the root of 40.
double rowDistanceFloor(PrintRow a, PrintRow b) {
  constexpr int kDroppedBits = 4;
  constexpr float kLargestError = 6.4F;
  std::int32_t sum = 0;
#pragma GCC unroll 5
  for (std::size_t i = 0; i < a.size(); ++i) {
    // A shifted value lies between -2048 and 2047, so a difference fits 16 bits, and 40 squares of
    // at most 4095 add up to about 671 million, which fits the 32-bit sum.
    const auto difference =
        static_cast<std::int16_t>((a[i] >> kDroppedBits) - (b[i] >> kDroppedBits));
    sum += difference * difference;
  }
  // Values of 16 and 15 differ by 1 but become 1 and 0, a whole step of 16, hence the subtraction.
  // Equal rows give -102.4, which is still a valid lower bound.
  return (std::sqrt(static_cast<float>(sum)) - kLargestError) * (1 << kDroppedBits);
}

template <auto kDistance>
bool staysWithinBudget(const Fingerprint& a, const Fingerprint& b) {
  // 50 times 2293.69 is 114684.5, which is 3.5 times kPrintScale.
  double budget = similarityFactor * kSimilarityUnit;
  for (std::size_t row = 0; row < Fingerprint::kRows; ++row) {
    budget -= kDistance(rowOf(a, row), rowOf(b, row));
    // Stopping early is right for the lower bound too, although its negative rows can raise the
    // budget again: once its sum is over, the exact sum of the same rows is over as well.
    if (budget < 0) return false;
  }
  return true;
}

}  // namespace

void Fingerprint::setFromDoubles(std::span<const double, kValueCount> print,
                                 std::span<const int, kKeyCount> pitchKeys) {
  std::ranges::transform(print, values.begin(), [](double value) {
    return truncateTo<std::int16_t>(value * kPrintScale);
  });
  std::ranges::transform(pitchKeys, keys.begin(),
                         [](int key) { return static_cast<std::uint8_t>(key); });
  sortKeys();
}

void Fingerprint::sortKeys() { std::ranges::sort(keys, std::greater()); }

bool Fingerprint::isSimilar(const Fingerprint& other) const {
  // The first pass can only rule prints out; those that it lets through still need the exact
  // distances.
  return staysWithinBudget<rowDistanceFloor>(*this, other) &&
         staysWithinBudget<rowDistance>(*this, other);
}

double Fingerprint::distancePercent(const Fingerprint& other) const {
  double sum = 0;
  for (std::size_t row = 0; row < kRows; ++row)
    sum += rowDistance(rowOf(*this, row), rowOf(other, row));
  // Rows that use up the whole budget of isSimilar() come to 3.5 / 7 * 100, or 50 percent.
  return sum / kPrintScale / kRows * 100;
}

void Fingerprint::write(DataOutput& out) const {
  out.writeByte(kFingerprintVersion);
  writeBody(out);
}

void Fingerprint::writeBody(DataOutput& out) const {
  out.writeShorts(values);
  out.write(keys);
}

void Fingerprint::read(DataInput& in) {
  in.readShorts(values);
  in.read(keys);
  sortKeys();
}

std::optional<Fingerprint> Fingerprint::tryRead(DataInput& in) {
  if (in.failed()) return std::nullopt;
  Fingerprint fingerprint;
  fingerprint.read(in);
  if (in.failed() || in.ranShort()) return std::nullopt;
  return fingerprint;
}

std::optional<Fingerprint> Fingerprint::tryReadVersioned(DataInput& in) {
  // After fail(), tryRead() finds the stream failed and returns nothing.
  if (in.readByte() != kFingerprintVersion) in.fail("Unsupported version");
  return tryRead(in);
}

Fingerprint::Packed Fingerprint::pack() const {
  MemoryDataOutput out;
  write(out);
  Packed packed;
  std::copy_n(out.bytes().begin(), packed.size(), packed.begin());
  return packed;
}

bool Fingerprint::unpack(std::span<const std::uint8_t> bytes) {
  // The size is tested first because front() needs a byte to look at. It also ensures that the
  // body is complete before read() changes anything.
  if (bytes.size() != kPackedSize || bytes.front() != kFingerprintVersion) return false;
  MemoryDataInput in(bytes.subspan(1));
  read(in);
  return true;
}

}  // namespace velmora
