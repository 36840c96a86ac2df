// SPDX-License-Identifier: MIT
// The advert cycle over the recording service and the house stand-in, and the
// cover that keeps touches off the game while an advert is up.
#include <gtest/gtest.h>

#include "app/MenuPanels.h"
#include "services/HouseAdService.h"
#include "services/Loadads.h"
#include "support/Harness.h"
#include "menus/MenuFixture.h"

namespace tt {
namespace {

using Outcome = RecordingAdService::LoadOutcome;

// Follows an advert from request to screen through the calls the ad service records, then tests
// the house service alone on a hand-set clock and inside a scene. The scene's first frame creates
// and loads an advert. After that each Loadads::GameOver shows a loaded advert, asks again for one
// that is not loaded, or does nothing while one is up.
TEST(AdvertTest, SceneStartRequestsAndGameOverShowsOrRequestsAgain) {
  test::Harness h(test::BuildMenuFixture);
  // Set before the first frame, because that frame already makes the first load.
  h.ads.SetLoadOutcome(Outcome::Fail);
  h.Frame();
  EXPECT_EQ(h.ads.Calls(), (std::vector<std::string>{"Initialize", "Create:house/trick-table-interstitial", "Load:1"}));
  Loadads::GameOver();
  EXPECT_EQ(h.ads.Calls().back(), "Load:1") << "not loaded: asked for again, nothing shown";
  EXPECT_FALSE(h.ads.Showing());
  h.ads.SetLoadOutcome(Outcome::Succeed);
  // The first call finds nothing loaded and loads again, this time with success; the second shows
  // the advert.
  Loadads::GameOver();
  Loadads::GameOver();
  EXPECT_EQ(h.ads.Calls().back(), "Show:1");
  // The count is compared because a second Show:1 would leave the last call looking the same.
  const std::size_t calls = h.ads.Calls().size();
  h.ads.SetStaysLoadedAfterShow(true);
  Loadads::GameOver();
  EXPECT_EQ(h.ads.Calls().size(), calls) << "an advert on screen is never shown over itself";
}

TEST(AdvertTest, ReloadStartsAFreshAdvertAndNothingRunsWithoutOne) {
  {
    test::Harness h(test::BuildMenuFixture);
    h.Frame();
    h.GetScene().RequestReload();
    h.Frames(2);
    EXPECT_EQ(h.ads.Calls(), (std::vector<std::string>{"Initialize", "Create:house/trick-table-interstitial",
                                                       "Load:1", "Initialize",
                                                       "Create:house/trick-table-interstitial", "Load:2"}));
  }
  Loadads::GameOver();  // the scene that made the advert is gone: nothing to touch
}

TEST(AdvertTest, CoverKeepsTouchesOffTheGameUntilClosed) {
  test::Harness h(test::BuildMenuFixture);
  h.Frame();
  Loadads::GameOver();
  h.Frame();
  EXPECT_TRUE(h.Shown("HouseAdvert"));
  // Tap hit-tests the button's centre and throws when something else takes the touch.
  EXPECT_THROW(h.Tap("SettingsButton"), std::runtime_error);
  EXPECT_EQ(h.GetScene().TouchRayTest({0, 0}), nullptr);
  h.ads.Close();
  h.Frame();
  EXPECT_FALSE(h.Shown("HouseAdvert"));
  // This tap is a check in itself: it would throw if the cover were still in the way.
  h.Tap("SettingsButton");
}

// The service reads now through this fixture's address, so a test moves time by assigning to it.
struct HouseFixture {
  std::int64_t now = 0;
  HouseAdService service{[this] { return now; }, 1'000'000};
};

TEST(HouseAdServiceTest, LoadsAfterItsDelayFailsOrNeverLoadsAsTold) {
  HouseFixture f;
  const int advert = f.service.CreateInterstitial("unit");
  f.service.Load(advert);
  EXPECT_FALSE(f.service.IsLoaded(advert));
  // Exactly the delay after the load at 0, which already counts as loaded.
  f.now = 1'000'000;
  EXPECT_TRUE(f.service.IsLoaded(advert));
  f.service.Show(advert);
  EXPECT_TRUE(f.service.Showing());
  EXPECT_FALSE(f.service.IsLoaded(advert)) << "a shown advert needs a new load";
  f.service.Close();
  for (auto outcome : {HouseAdService::Outcome::Fail, HouseAdService::Outcome::Never}) {
    f.service.SetOutcome(outcome);
    f.service.Load(advert);
    f.now += 10'000'000;
    EXPECT_FALSE(f.service.IsLoaded(advert));
    f.service.Show(advert);
    EXPECT_FALSE(f.service.Showing());
  }
  EXPECT_FALSE(f.service.IsLoaded(0));
}

TEST(HouseAdServiceTest, TheHouseAdvertClosesWithItsButtonOrTheBackKey) {
  std::unique_ptr<test::Harness> h;
  // House and harness need each other, so the clock looks h up only when called; h must be set
  // before the service asks the time.
  HouseAdService house([&] { return h->Backend().NowMicros(); });
  h = std::make_unique<test::Harness>(test::BuildMenuFixture, test::HarnessOptions{.ads = &house});
  h->Seconds(2);
  h->PressBack();
  // PressBack has already run one frame; this one shows that the same key press does not close the
  // advert late.
  h->Frame();
  EXPECT_TRUE(h->Shown("HouseAdvert")) << "the key that brought it up does not close it";
  EXPECT_TRUE(h->Shown("Warning"));
  h->Tap("AdvertClose");
  EXPECT_FALSE(house.Showing());
  EXPECT_FALSE(h->Shown("HouseAdvert"));
  h->Tap("ExitCancel");
  // The shown advert is used up, so time must pass for a new one to load.
  h->Seconds(2);
  h->PressBack();
  h->Frame();
  h->PressBack();
  EXPECT_FALSE(house.Showing()) << "back closes an advert that is up";
  EXPECT_TRUE(h->Shown("Warning")) << "and reaches nothing under it";
}

}  // namespace
}  // namespace tt
