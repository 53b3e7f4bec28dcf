/*
 * Saves, restores and prints a profile as a version byte, the sample count and the values. The
 * artist cache puts the count after the values, so the two layouts are not interchangeable.
 */
#include "library/records/profile.h"

#include <cstdio>

#include "core/streams/data_input.h"
#include "core/streams/data_output.h"

namespace velmora {
namespace {

constexpr int kProfileVersion = 1;

}  // namespace

Profile Profile::read(DataInput& in) {
  // Reading goes on after fail() and a profile is still returned, so the caller must ask the
  // stream whether it is good.
  if (in.readByte() != kProfileVersion) in.fail("Unsupported version (Profile)");
  Profile profile;
  profile.sampleCount = in.readInt();
  for (double& value : profile.values) value = in.readDouble();
  return profile;
}

void Profile::write(DataOutput& out) const {
  out.writeByte(kProfileVersion);
  writeBody(out);
}

void Profile::writeBody(DataOutput& out) const {
  out.writeInt(sampleCount);
  for (const double value : values) out.writeDouble(value);
}

void Profile::dump() const {
  std::printf("Profile (%d samples)\n", sampleCount);
  int index = 0;
  for (const double value : values) std::printf("%2d: %f\n", index++, value);
}

}  // namespace velmora
