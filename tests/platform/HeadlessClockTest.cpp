// SPDX-License-Identifier: MIT
// The headless backend's game clock: n frames at a rate read n * 1e6 / rate
// microseconds rounded down, however long the run and across rate changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "platform/headless/HeadlessBackend.h"

namespace tt {
namespace {

TEST(HeadlessClockTest, StepsAddUpToTheRoundedDownTimeAtAnyRate) {
  for (const int rate : {1, 7, 60, 144, 999'983, 1'000'000, 3'000'000}) {
    HeadlessBackend backend(rate);
    std::int64_t total = 0;
    for (std::int64_t frame = 1; frame <= 50'000; ++frame) {
      total += backend.FrameDeltaMicros();
      ASSERT_EQ(total, frame * 1'000'000 / rate) << "rate " << rate << ", frame " << frame;
    }
    EXPECT_EQ(backend.NowMicros(), total);
  }
}

TEST(HeadlessClockTest, ARateChangeCarriesOnFromTheTimeReached) {
  HeadlessBackend backend(7);
  for (int i = 0; i < 3; ++i) backend.FrameDeltaMicros();
  const std::int64_t reached = backend.NowMicros();
  EXPECT_EQ(reached, 428'571);
  backend.SetFramesPerSecond(3);
  for (std::int64_t frame = 1; frame <= 10; ++frame) {
    backend.FrameDeltaMicros();
    EXPECT_EQ(backend.NowMicros(), reached + frame * 1'000'000 / 3);
  }
  EXPECT_THROW(backend.SetFramesPerSecond(0), std::invalid_argument);
  EXPECT_EQ(backend.FrameDeltaMicros(), 333'333) << "a refused rate changes nothing";
}

}  // namespace
}  // namespace tt
