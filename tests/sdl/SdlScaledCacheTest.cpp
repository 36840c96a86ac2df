// SPDX-License-Identifier: MIT
// When the copies at the drawn size are made: an upright one on the second
// draw in a row that wants it, a turned one only once its turn has held for
// a few draws, and never for a size wanted on and off.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "platform/sdl/SdlScaledCache.h"

namespace tt::test {
namespace {

class ScaledCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr);
    cache_ = std::make_unique<SdlScaledCache>(renderer_);
  }
  void TearDown() override {
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }

  // The first draw, counted from one, on which the key has a copy; 0 when none within draws.
  int FirstDrawWithCopy(const SdlScaledCache::Key& key, int draws, int skipEvery = 0) {
    for (int draw = 1; draw <= draws; ++draw) {
      const bool wanted = skipEvery == 0 || draw % skipEvery != 0;
      const bool copy = wanted && cache_->Get(key, false, [] {}) != nullptr;
      cache_->EndDraw();
      if (copy) return draw;
    }
    return 0;
  }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlScaledCache> cache_;
  int picture_ = 0;
};

TEST_F(ScaledCacheTest, AnUprightCopyIsMadeOnTheSecondDrawInARow) {
  EXPECT_EQ(FirstDrawWithCopy({&picture_, 20, 30}, 10), SdlScaledCache::kDrawsBeforeCopy);
}

TEST_F(ScaledCacheTest, ATurnedCopyWaitsUntilItsTurnHasHeld) {
  static_assert(SdlScaledCache::kDrawsBeforeTurnedCopy > SdlScaledCache::kDrawsBeforeCopy);
  const SdlScaledCache::Key turned{&picture_, 20, 30, -8, -6, 36, 42, 26.5f, 0};
  EXPECT_EQ(FirstDrawWithCopy(turned, 10), SdlScaledCache::kDrawsBeforeTurnedCopy);
  const SdlScaledCache::Key flipped{&picture_, 20, 30, 0, 0, 20, 30, 0, SDL_FLIP_HORIZONTAL};
  EXPECT_EQ(FirstDrawWithCopy(flipped, 10), SdlScaledCache::kDrawsBeforeTurnedCopy);
}

TEST_F(ScaledCacheTest, CopiesThatWaitOnlyForTheirDrawsAreDue) {
  const SdlScaledCache::Key turned{&picture_, 20, 30, -8, -6, 36, 42, 26.5f, 0};
  for (int draw = 1; draw < SdlScaledCache::kDrawsBeforeTurnedCopy; ++draw) {
    EXPECT_EQ(cache_->Get(turned, false, [] {}), nullptr);
    cache_->EndDraw();
    EXPECT_TRUE(cache_->CopiesDue()) << draw;
  }
  EXPECT_NE(cache_->Get(turned, false, [] {}), nullptr);
  cache_->EndDraw();
  EXPECT_FALSE(cache_->CopiesDue());
  // A shade over the whole screen never gets a copy, so it is never due.
  EXPECT_EQ(cache_->Get({&picture_, 1920, 1080}, false, [] {}), nullptr);
  cache_->EndDraw();
  EXPECT_FALSE(cache_->CopiesDue());
}

TEST_F(ScaledCacheTest, AKeyWantedOnAndOffGetsNoCopy) {
  EXPECT_EQ(FirstDrawWithCopy({&picture_, 20, 30, -8, -6, 36, 42, 26.5f, 0}, 40, 3), 0);
  EXPECT_EQ(FirstDrawWithCopy({&picture_, 21, 31}, 40, 2), 0);
}

}  // namespace
}  // namespace tt::test
