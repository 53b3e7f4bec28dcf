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

double rowDistance(const Fingerprint& a, const Fingerprint& b, std::size_t row) {
  // Exact, and unlike a floating-point sum free to be vectorised.
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < Fingerprint::kRowLength; ++i) {
    const std::int16_t x = a.values[row * Fingerprint::kRowLength + i];
    const std::int16_t y = b.values[row * Fingerprint::kRowLength + i];
    const std::uint32_t difference = static_cast<std::uint16_t>(std::max(x, y) - std::min(x, y));
    sum += difference * difference;
  }
  return std::sqrt(static_cast<double>(static_cast<std::int64_t>(sum)));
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
  double budget = similarityFactor * kSimilarityUnit;
  for (std::size_t row = 0; row < kRows; ++row) {
    budget -= rowDistance(*this, other, row);
    if (budget < 0) return false;
  }
  return true;
}

double Fingerprint::distancePercent(const Fingerprint& other) const {
  double sum = 0;
  for (std::size_t row = 0; row < kRows; ++row) sum += rowDistance(*this, other, row);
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
  if (bytes.size() != kPackedSize || bytes.front() != kFingerprintVersion) return false;
  MemoryDataInput in(bytes.subspan(1));
  read(in);
  return true;
}

}  // namespace velmora
