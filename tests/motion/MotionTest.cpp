// SPDX-License-Identifier: MIT
// Everything on the table that moves by itself: the glide of a card, the seats
// sliding into place with their cards parked, the fan of the back objects and
// the object brought to its resting point.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "motion/YellowAnim.h"
#include "seats/MiniTable.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Each test builds a scene in a harness, runs it by frames or seconds and compares the positions
// and angles reached. The glide tests need one seat with one card below it, made here. The tests
// of seats and back objects start from SeatsTable, then set the public fields of CardsAnim, such
// as AnimateNow, DoIt or Xpos, and watch what the following frames make of them. Targets reached
// in fixed steps are compared exactly, eased ones with a tolerance.
GameObject& GlidingCard(Scene& s, const std::string& seatName, Vec3 from, Vec2 to) {
  GameObject& seat = s.CreateObject(seatName);
  GameObject& card = s.CreateObject("card-of-" + seatName, &seat);
  card.SetPosition(from);
  card.AddComponent<Animate>().FinalPos = to;
  return card;
}

TEST(MotionTest, AGlideOfOneAndAHalfUnitsTakesThreeFrameStepsAtAnyFrameRate) {
  // A step is 0.6 units for each frame whatever the frame rate, so all three rates must give the
  // same four positions.
  for (int fps : {24, 60, 144}) {
    SCOPED_TRACE(fps);
    test::HarnessOptions options;
    options.framesPerSecond = fps;
    test::Harness h([](Scene& s) { GlidingCard(s, "Player", {0, -4, 0}, {1.5f, -4}); }, options);
    GameObject& card = h.Object("card-of-Player");
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
      h.Frame();
      xs.push_back(card.Position().x);
    }
    EXPECT_NEAR(xs[0], 0.6f, 1e-6);
    EXPECT_NEAR(xs[1], 1.2f, 1e-6);
    // A third full step would reach 1.8; the glide stops on its target instead, so the comparison
    // is exact. The fourth frame shows that it stays there.
    EXPECT_EQ(xs[2], 1.5f);
    EXPECT_EQ(xs[3], 1.5f);
    EXPECT_EQ(card.Position(), (Vec3{1.5f, -4, 0}));
  }
}

TEST(MotionTest, SideSeatsCardsTurnSidewaysOnTheirWayToTheTable) {
  struct Case {
    const char* seat;
    Vec3 from;
    Vec2 to;
    float degrees;
  };
  const Case cases[] = {
      {"Bot1", {-16, 0, 0}, {-1.5f, 0}, 90},
      {"Bot3", {15, 0, 0}, {1.5f, 0}, 90},
      {"Bot2", {0, 10, 0}, {0, 1.5f}, 0},
      {"Player", {0, -4, 0}, {0, -1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seat);
    test::Harness h([&](Scene& s) { GlidingCard(s, c.seat, c.from, c.to); });
    // Bot1's card has the longest way, 14.5 units, which takes 25 steps of 0.6.
    h.Seconds(1);
    GameObject& card = h.Object(std::string("card-of-") + c.seat);
    EXPECT_LE(Distance(card.Position(), {c.to.x, c.to.y, 0}), 0.01f);
    EXPECT_NEAR(card.Rotation().Degrees(), c.degrees, 0.5f);
  }
}

struct SeatPlaces {
  ScreenSize screen;
  float x;  // the side seats' distance from the centre
  float y;  // the top seat's height
  // Bot1 parks at minus this x and Bot3 at plus it; Bot2's cards park at height 10 in every case,
  // so that needs no field.
  float parked;
};

// A mini table with a sorted deal and its engine not running, so no play disturbs the motion under
// test. Once constructed, its hands have been taken up.
class SeatsTable {
 public:
  explicit SeatsTable(ScreenSize screen = {1920, 1080})
      : h_([] {
          test::MiniTableOptions options;
          options.hands = test::SortedDeal();
          options.engineRuns = false;
          // The options are captured by copy because the local they come from is gone by the time
          // the harness calls this builder.
          return [options](Scene& s) { test::BuildMiniTable(s, options); };
        }(),
           [&] {
             test::HarnessOptions o;
             o.screen = screen;
             return o;
           }()) {
    h_.Frame();
    h_.AnyObject("Table").SetActive(true);
    h_.Seconds(2.5);  // the hands are taken up 2 seconds after the start
  }
  test::Harness& H() { return h_; }
  // The component is dereferenced unchecked, so the name must be that of a seat carrying a BotAI;
  // Backs needs a CardsAnim in the same way.
  BotAI& Bot(const std::string& name) { return *h_.Object(name).GetComponent<BotAI>(); }
  CardsAnim& Backs(const std::string& name) { return *h_.Object(name).GetComponent<CardsAnim>(); }

 private:
  test::Harness h_;
};

TEST(MotionTest, SeatsSlideToTheirPlacesAndParkTheirCardsByTheScreensSize) {
  // The sizes lie on both sides of two edges: 2099 wide gives 8 and 15 where 2100 gives 9.5 and
  // 16, and 1080 high gives 4.5 where 1079 gives 5.
  const SeatPlaces cases[] = {
      {{1920, 1080}, 8, 4.5f, 15},
      {{2400, 1080}, 9.5f, 4.5f, 16},
      {{2100, 1079}, 9.5f, 5, 16},
      {{2099, 1440}, 8, 4.5f, 15},
  };
  for (const SeatPlaces& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
    SeatsTable table(c.screen);
    table.H().Seconds(2);
    struct Seat {
      const char* name;
      Vec3 place;
      Vec3 parking;
    };
    const Seat seats[] = {{"Bot1", {-c.x, 0, 0}, {-c.parked, 0, 0}},
                          {"Bot2", {0, c.y, 0}, {0, 10, 0}},
                          {"Bot3", {c.x, 0, 0}, {c.parked, 0, 0}}};
    for (const Seat& seat : seats) {
      SCOPED_TRACE(seat.name);
      EXPECT_EQ(table.H().Object(seat.name).Position(), seat.place);
      EXPECT_FALSE(table.Bot(seat.name).TakePositions);
      // Asserted first, since the loop over an empty hand would check nothing and pass.
      ASSERT_EQ(table.Bot(seat.name).CardsInDeck.size(), 13u);
      for (const ObjectRef& card : table.Bot(seat.name).CardsInDeck) {
        EXPECT_EQ(card->Position(), seat.parking) << card->Name();
      }
      // Xpos is a distance without sign: it is 8 for Bot1 too, whose place is at -8.
      EXPECT_EQ(table.Backs(seat.name).Xpos, c.x);
      EXPECT_EQ(table.Backs(seat.name).Ypos, c.y);
    }
    std::ostringstream distances;
    distances << c.x << ' ' << c.y;
    // The distances must be the first line logged, written as a stream writes floats: "8 4.5" for
    // a 1920x1080 screen.
    EXPECT_EQ(table.H().log.Lines().front(), distances.str());
  }
}

float DistanceTo(const GameObject& back, Vec2 place) {
  return Distance(back.Position(), {place.x, place.y, 0});
}

TEST(MotionTest, BackObjectsFanOutForTwoSecondsAndAreStackedAgainAfterAboutFour) {
  SeatsTable table;
  table.H().Seconds(3);
  CardsAnim& backs = table.Backs("Bot1");
  // Later waits are counted from this moment, so the rounding of one wait to whole frames does not
  // add to the next.
  const double turn = table.H().Now();
  backs.AnimateNow = true;
  table.H().Seconds(1.95);
  EXPECT_TRUE(backs.AnimateNow);
  EXPECT_FALSE(backs.DoIt);
  EXPECT_LT(DistanceTo(*backs.Back1, {-8.2f, 0.4f}), 0.01f);
  // The outer backs lean 26 degrees to either side of the seat's 90: 116 here and 64 for Back3.
  EXPECT_NEAR(backs.Back1->Rotation().Degrees(), 116, 0.5f);
  EXPECT_LT(DistanceTo(*backs.Back3, {-8.1f, -0.4f}), 0.01f);
  EXPECT_NEAR(backs.Back3->Rotation().Degrees(), 64, 0.5f);
  table.H().Seconds(turn + 2.1 - table.H().Now());
  EXPECT_FALSE(backs.AnimateNow);
  EXPECT_TRUE(backs.DoIt);
  table.H().Seconds(turn + 3.9 - table.H().Now());
  EXPECT_TRUE(backs.DoIt) << "still gathering";
  table.H().Seconds(turn + 4.2 - table.H().Now());
  EXPECT_FALSE(backs.DoIt);
  for (const ObjectRef* back : {&backs.Back1, &backs.Back2, &backs.Back3}) {
    EXPECT_LT(DistanceTo(**back, {-8, 0}), 0.001f);
    EXPECT_NEAR((*back)->Rotation().Degrees(), 90, 0.1f);
  }
}

// A back object eased to rest is left alone only while nothing it depends on
// changes: its seat moving or its place changing sets it easing again.
TEST(MotionTest, BackObjectsAtRestEaseAgainWhenTheirSeatOrTheirPlaceMoves) {
  SeatsTable table;
  table.H().Seconds(3);
  CardsAnim& backs = table.Backs("Bot1");
  // DoIt is set again before each frame because the component clears it when its gathering time is
  // over, and 400 frames may outlast that.
  const auto gather = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      backs.DoIt = true;
      table.H().Frame();
    }
  };
  gather(400);
  GameObject& back = *backs.Back2;
  const float rested = back.Position().x;
  EXPECT_NEAR(rested, -8, 1e-5);
  GameObject& seat = table.H().Object("Bot1");
  seat.SetPosition(seat.Position() + Vec3{1, 0, 0});
  gather(1);
  // From -8 the seat carries its back to -7, and one step brings it to -7.1.
  EXPECT_NEAR(back.Position().x, rested + 0.9f, 1e-5) << "carried a unit away, then eased a tenth of it back";
  gather(400);
  // The back returns to its old place although the seat stays moved: the target comes from Xpos,
  // not from where the seat stands.
  EXPECT_NEAR(back.Position().x, rested, 1e-5);
  // Bot1 sits on the left, so 9 means a target of -9 and the first step goes from -8 to -8.1.
  backs.Xpos = 9;
  gather(1);
  EXPECT_NEAR(back.Position().x, rested - 0.1f, 1e-5) << "a tenth of the way to the new place";
}

TEST(MotionTest, ARemovedBackObjectIsSkippedByTheFan) {
  SeatsTable table;
  table.H().Seconds(3);
  CardsAnim& backs = table.Backs("Bot3");
  backs.Back1->Destroy();
  table.H().Frame();
  backs.AnimateNow = true;
  table.H().Seconds(1.9);
  EXPECT_FALSE(backs.Back1);
  EXPECT_LT(DistanceTo(*backs.Back2, {8, 0}), 0.01f);
  // Bot3 mirrors Bot1: its angles are negative, and Back3 leans from -90 to -64. The two remaining
  // backs keep their own places in the fan.
  EXPECT_NEAR(backs.Back2->Rotation().Degrees(), -90, 0.5f);
  EXPECT_LT(DistanceTo(*backs.Back3, {8.1f, -0.4f}), 0.01f);
  EXPECT_NEAR(backs.Back3->Rotation().Degrees(), -64, 0.5f);
}

TEST(MotionTest, TheRestingPointIsReachedAtATenthOfAUnitPerFrameStep) {
  test::Harness h([](Scene& s) {
    GameObject& marker = s.CreateObject("Marker");
    marker.SetPosition({7.5f, 3, 0});
    marker.AddComponent<YellowAnim>();
  });
  h.Frames(18);
  // Eighteen steps of 0.1 lead from 3 down to 1.2. Three more would pass the resting height of 1,
  // so the exact check after them shows the stop, and the last ten frames that it holds.
  EXPECT_NEAR(h.Object("Marker").Position().y, 1.2f, 1e-4);
  h.Frames(3);
  EXPECT_EQ(h.Object("Marker").Position(), (Vec3{7.5f, 1, 0}));
  h.Frames(10);
  EXPECT_EQ(h.Object("Marker").Position(), (Vec3{7.5f, 1, 0}));
}

}  // namespace
}  // namespace tt
