// SPDX-License-Identifier: MIT
// The game's own mixer, run by hand without a device: what a player hears is
// every channel summed at its volume, a clip played once falls silent at its
// end, a looping one starts again, and loud sums are clipped, not wrapped.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/SdlMixer.h"

namespace tt::test {
namespace {

std::vector<std::int16_t> Mixed(SdlMixer& mixer, std::size_t count) {
  std::vector<std::int16_t> out(count, -1);
  mixer.Mix(out.data(), count);
  return out;
}

TEST(SdlMixer, ChannelsAreSummedAtTheirVolumesAndClipped) {
  SdlMixer mixer;
  ASSERT_EQ(mixer.Grow(2), 2);
  const std::vector<std::int16_t> a{1000, 30000, -30000, 400};
  const std::vector<std::int16_t> b{2000, 10000, -10000, 400};
  mixer.Play(0, a.data(), a.size(), false, 1);
  mixer.Play(1, b.data(), b.size(), false, 0.5f);
  EXPECT_EQ(Mixed(mixer, 4), (std::vector<std::int16_t>{2000, 32767, -32768, 600}));
}

TEST(SdlMixer, AClipPlayedOnceEndsAndALoopStartsAgain) {
  SdlMixer mixer;
  mixer.Grow(2);
  const std::vector<std::int16_t> once{5, 6};
  const std::vector<std::int16_t> loop{1, 2, 3};
  mixer.Play(0, once.data(), once.size(), false, 1);
  mixer.Play(1, loop.data(), loop.size(), true, 1);
  EXPECT_EQ(Mixed(mixer, 7), (std::vector<std::int16_t>{6, 8, 3, 1, 2, 3, 1}));
  EXPECT_FALSE(mixer.Playing(0));
  EXPECT_TRUE(mixer.Playing(1));
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{2, 3}));
  mixer.Halt(1);
  EXPECT_FALSE(mixer.Playing(1));
  EXPECT_EQ(Mixed(mixer, 2), (std::vector<std::int16_t>{0, 0}));
}

TEST(SdlMixer, ChannelsOutsideTheMixerAndEmptyClipsPlayNothing) {
  SdlMixer mixer;
  mixer.Grow(1);
  const std::vector<std::int16_t> clip{7};
  mixer.Play(3, clip.data(), clip.size(), false, 1);
  mixer.Play(0, clip.data(), 0, true, 1);
  EXPECT_FALSE(mixer.Playing(0));
  EXPECT_FALSE(mixer.Playing(3));
  EXPECT_EQ(Mixed(mixer, 1), (std::vector<std::int16_t>{0}));
}

}  // namespace
}  // namespace tt::test
