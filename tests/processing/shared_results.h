#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "processing/pipeline_rig.h"

namespace velmora {

// One library analyses and submits its songs; a second, with the same files under other titles,
// then gets the same results without decoding any.
inline void expectResultsAreShared(PipelineRig& first, PipelineRig& second) {
  const char* names[] = {"a", "b", "c"};
  for (const char* name : names) {
    first.add(name);
    second.add(name, {.title = L"Track"});
  }
  first.run();
  second.run();

  EXPECT_EQ(first.events("analyse").size(), std::size(names));
  EXPECT_FALSE(first.library.needsWork());
  EXPECT_THAT(second.events("estimate"), testing::IsEmpty());
  for (const char* name : names) {
    EXPECT_EQ(second[name].analysis, first[name].analysis);
    EXPECT_EQ(second[name].getState(), SongState::processed);
    ASSERT_TRUE(second[name].fingerprint());
    EXPECT_EQ(*second[name].fingerprint(), *first[name].fingerprint());
  }
}

}  // namespace velmora
