// SPDX-License-Identifier: MIT
// What a finger meets on a phone: at five screen shapes, in points (CSS
// pixels) times the screen's pixels a point, every control a touch can reach
// on every screen of the game is at least 44 points in both directions, lies
// on the screen and clear of the others, and no text is under 12 points. It
// reads the page's own layout data (ProbeLayout), as the browser's test does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/ScoreSheetScene.h"
#include "app/ScreenProbe.h"
#include "match/Json.h"
#include "names/SceneNames.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

// Plays the game once at each shape in kShapes and measures the screens it passes through. The
// fixture builds a fresh harness at the shape's pixel size, the test steers it with taps and
// waits, and Check reads the probe's layout at each stop, turns pixels into points and asserts
// size, place, overlap and text. Each screen is reached from the one before, so the taps depend on
// their order. Check also gathers the smallest size of each control, which the test prints at its
// end.
struct Shape {
  const char* name;
  int width;  // points
  int height;
  float scale;
};

const Shape kShapes[] = {{"844x390@3", 844, 390, 3},
                         {"667x375@2", 667, 375, 2},
                         {"915x412@2.625", 915, 412, 2.625f},
                         {"1024x768@2", 1024, 768, 2},
                         {"390x844@3", 390, 844, 3}};

constexpr float kFinger = 44;
constexpr float kSmallestText = 12;

ScreenSize PixelsOf(const Shape& s) {
  return {static_cast<int>(std::lround(static_cast<float>(s.width) * s.scale)),
          static_cast<int>(std::lround(static_cast<float>(s.height) * s.scale)), s.scale};
}

struct Measured {
  std::string name;
  float x, y, width, height;  // points
};

// Two controls overlap when they cross on both axes by more than the slack, so shared edges and
// rounding pass. With one 44 wide at x 0, a neighbour at 43.6 is clear (44.1 is not under 44), but
// one at 43 is not.
bool Overlap(const Measured& a, const Measured& b) {
  constexpr float slack = 0.5f;
  return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
         b.y + slack < a.y + a.height;
}

class PhoneLayout : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    h = std::make_unique<test::Harness>(BuildGameScene, test::HarnessOptions{.screen = PixelsOf(GetParam())});
    h->Frame();
  }

  // Checks the screen as it is now and keeps the smallest size of each control.
  void Check(const std::string& screen) {
    // The frame comes before the probe, so a caller may check straight after a tap, as the exit
    // dialog does.
    h->Frame();
    const test::Json layout = test::Json::Parse(ProbeLayout(h->GetScene()));
    // The probe's numbers are in pixels; dividing by this gives points, so a rectangle 132 pixels
    // wide at scale 3 is 44 points.
    const float k = static_cast<float>(layout["pointScale"].number);
    const float w = static_cast<float>(layout["screen"][0].number) / k;
    const float ht = static_cast<float>(layout["screen"][1].number) / k;
    std::vector<Measured> controls;
    for (const test::Json& c : layout["controls"].items) {
      const test::Json& r = c["rect"];
      controls.push_back({c["name"].text, static_cast<float>(r[0].number) / k, static_cast<float>(r[1].number) / k,
                          static_cast<float>(r[2].number) / k, static_cast<float>(r[3].number) / k});
    }
    // With no controls the loops below would pass without testing anything. A failure here leaves
    // Check only; the calling test goes on.
    ASSERT_FALSE(controls.empty()) << screen;
    for (const Measured& c : controls) {
      EXPECT_GE(c.width, kFinger - 0.01f) << screen << ": " << c.name << " is too narrow";
      EXPECT_GE(c.height, kFinger - 0.01f) << screen << ": " << c.name << " is too low";
      EXPECT_TRUE(c.x >= -0.5f && c.y >= -0.5f && c.x + c.width <= w + 0.5f && c.y + c.height <= ht + 0.5f)
          << screen << ": " << c.name << " leaves the screen (" << c.x << ',' << c.y << ' ' << c.width << 'x'
          << c.height << ')';
      // The first sighting is stored whole. Later ones lower width and height separately, so the
      // printed pair may join two screens, while x and y stay those of the first.
      auto [it, fresh] = smallest.try_emplace(c.name, c);
      if (!fresh) {
        it->second.width = std::min(it->second.width, c.width);
        it->second.height = std::min(it->second.height, c.height);
      }
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
      // Starting at i + 1 compares each pair once and no control with itself.
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        EXPECT_FALSE(Overlap(controls[i], controls[j]))
            << screen << ": " << controls[i].name << " and " << controls[j].name << " overlap";
      }
    }
    for (const test::Json& t : layout["texts"].items) {
      EXPECT_GE(t["size"].number / k, kSmallestText - 0.01) << screen << ": text " << t["name"].text << " is small";
    }
  }

  GameController& Engine() { return *h->Object("SceneManager").GetComponent<GameController>(); }
  PlayerScript& Human() { return *h->Object("Player").GetComponent<PlayerScript>(); }

  std::unique_ptr<test::Harness> h;
  std::map<std::string, Measured> smallest;
};

TEST_P(PhoneLayout, EveryControlAFingerUsesIsLargeEnoughOnEveryScreen) {
  Check("menu");
  for (const char* panel : {"SettingsButton", "CardBacksButton", "RecordsButton", "HowToPlayButton"}) {
    h->Tap(panel);
    h->Seconds(0.5);
    Check(panel);
    if (std::string(panel) == "HowToPlayButton") {
      // A phone turns the rules' pages; the last one turns back to the first.
      const std::string first = h->TextOf("HowToPlayText");
      h->Tap("HowToPlayMore");
      EXPECT_NE(h->TextOf("HowToPlayText"), first);
      // This reaches the last page only while the rules have three: the third tap must bring the
      // first text back, so another page needs another tap here.
      h->Tap("HowToPlayMore");
      Check("the rules' last page");
      h->Tap("HowToPlayMore");
      EXPECT_EQ(h->TextOf("HowToPlayText"), first);
    }
    if (std::string(panel) == "SettingsButton") h->Tap("SettingsClose");
    if (std::string(panel) == "CardBacksButton") h->Tap("ShopClose");
    if (std::string(panel) == "RecordsButton") h->Tap("RecordClose");
    if (std::string(panel) == "HowToPlayButton") h->Tap("HowToPlayClose");
    h->Seconds(0.5);
  }
  h->Tap("CreditsButton");
  h->Seconds(0.4);
  Check("credits");
  // No control is tapped to leave the credits; time passes before the menu is used again.
  h->Seconds(2.5);
  h->Tap("ExitButton");
  Check("exit dialog");
  h->Tap("ExitCancel");
  h->Tap("SinglePlayer");
  Check("name panel");
  h->Type("Ann");
  h->Tap("NameOK");
  // The later taps need the bid panel, so the walk stops here if it never shows.
  ASSERT_TRUE(h->Until([&] { return h->Shown("BidPanel"); }, 20));
  h->Seconds(0.5);
  Check("bidding");
  h->Tap("BidConfirm");
  ASSERT_TRUE(h->Until([&] { return !h->Shown("BidPanel"); }, 5));
  h->Seconds(1);
  Check("table");
  h->Tap("ScoreSheetButton");
  // The view opens once the player holds the turn, after a first card.
  test::TableDriver table(*h);
  ASSERT_TRUE(table.PlayUntil([&] { return h->Shown("ScoreCardPanel"); }, 3, 60));
  Check("score sheet");
  h->Tap(names::ScoreOK);
  h->Tap("BackButton");
  Check("leave dialog");

  std::cout << GetParam().name << " (points):";
  for (const auto& [name, c] : smallest) std::cout << ' ' << name << ' ' << c.width << 'x' << c.height << ';';
  std::cout << '\n';
}

INSTANTIATE_TEST_SUITE_P(FiveShapes, PhoneLayout, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           std::string n = info.param.name;
                           for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

}  // namespace
}  // namespace tt
