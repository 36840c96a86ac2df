// SPDX-License-Identifier: MIT
// The table at every window shape, through a whole round: the felt reaches
// every edge, every card and label lies whole on the screen, no label lies
// over a card at rest or under the bidding panel, and no computer seat's card
// is ever drawn face up before it is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "motion/Animate.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TouchArea.h"
#include "platform/ui/UiSystem.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/BotAI.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

constexpr float kSlack = 0.5f;  // pixels of rounding

std::string Describe(ScreenSize s) {
  const std::string dense = s.pointScale == 1 ? "" : "at" + std::to_string(static_cast<int>(s.pointScale * 1000));
  return std::to_string(s.width) + "x" + std::to_string(s.height) + dense;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const Rect& r, ScreenSize screen) {
  return r.x >= -kSlack && r.y >= -kSlack && r.x + r.width <= static_cast<float>(screen.width) + kSlack &&
         r.y + r.height <= static_cast<float>(screen.height) + kSlack;
}

// The box on screen that holds the sprite, however it is turned.
Rect SpriteBox(const Scene& scene, const GameObject& object, const Sprite& sprite) {
  const Camera& camera = scene.MainCamera();
  const float k = camera.PixelsPerUnit();
  const Vec3 scale = object.LossyScale();
  const float w = std::fabs(sprite.size.x * scale.x * k) / 2;
  const float h = std::fabs(sprite.size.y * scale.y * k) / 2;
  const float a = object.Rotation().Degrees() * 3.14159265f / 180;
  const float hw = std::fabs(w * std::cos(a)) + std::fabs(h * std::sin(a));
  const float hh = std::fabs(w * std::sin(a)) + std::fabs(h * std::cos(a));
  const Vec3 p = object.Position();
  const Vec2 c = camera.WorldToScreen({p.x, p.y});
  return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

// A card that has come where it is going; the backs are in motion until they
// reach their seat's stack or fan.
bool AtRest(const GameObject& card) {
  if (card.Name() == "CardBack") return card.Parent() && Distance(card.Position(), card.Parent()->Position()) < 0.5f;
  const auto* glide = card.GetComponent<Animate>();
  if (!glide || !glide->Enabled()) return true;
  const Vec3 p = card.Position();
  return Distance(p, {glide->FinalPos.x, glide->FinalPos.y, 0}) <= Animate::kArrived;
}

class LayoutCheck {
 public:
  LayoutCheck(test::Harness& h, ScreenSize screen) : h_(h), screen_(screen) {}

  // Checks the screen as it stands; false stops the round at the first fault.
  bool Holds() {
    const Scene& scene = h_.GetScene();
    std::vector<Rect> restingCards;
    for (const GameObject* o : scene.Objects()) {
      if (!o->ActiveInHierarchy()) continue;
      const auto* sprite = o->GetComponent<Sprite>();
      if (!sprite || !sprite->Enabled()) continue;
      const Rect box = SpriteBox(scene, *o, *sprite);
      if (o->Name() == "Felt") {
        Expect(box.x <= kSlack && box.y <= kSlack && box.x + box.width >= static_cast<float>(screen_.width) - kSlack &&
                   box.y + box.height >= static_cast<float>(screen_.height) - kSlack,
               "the felt reaches every edge");
        continue;
      }
      Expect(Inside(box, screen_), o->Name() + " lies whole on the screen");
      const bool isCard = o->GetComponent<TouchArea>() != nullptr;
      if (isCard) Expect(!InAComputersHand(*o), o->Name() + " of a computer seat's hand is not shown");
      if ((isCard || o->Name() == "CardBack") && AtRest(*o)) restingCards.push_back(box);
    }
    for (std::string_view seat : seats::BySeatNumber) {
      for (const std::string& label : {std::string(seat) + "BidText", std::string(seat) + "Name"}) {
        if (!h_.Shown(label)) continue;
        const Rect r = Ui(scene).ScreenRect(h_.Object(label));
        Expect(Inside(r, screen_), label + " lies whole on the screen");
        for (const Rect& card : restingCards) Expect(!Overlap(r, card), label + " lies over no card");
        if (h_.Shown(names::BidPanel)) {
          Expect(!Overlap(r, Ui(scene).ScreenRect(h_.Object(names::BidPanel))), label + " is clear of the bid");
        }
      }
    }
    return ok_;
  }

 private:
  // Every card of a computer seat that is not on the table is in its hand,
  // also one dealt and not yet collected.
  bool InAComputersHand(const GameObject& card) const {
    const GameObject* seat = card.Parent();
    if (!seat || !seat->GetComponent<BotAI>()) return false;
    const auto& onTable = h_.Object("SceneManager").GetComponent<GameController>()->ActiveCards;
    return std::find(onTable.begin(), onTable.end(), card.Ref()) == onTable.end();
  }

  void Expect(bool holds, const std::string& what) {
    if (holds || !ok_) return;
    ok_ = false;
    ADD_FAILURE() << Describe(screen_) << " at " << h_.Now() << " s: " << what;
  }

  test::Harness& h_;
  ScreenSize screen_;
  bool ok_ = true;
};

class LayoutTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(LayoutTest, AWholeRoundStaysInViewWithNoLabelOverACard) {
  const ScreenSize screen = GetParam();
  test::Harness h(BuildGameScene, {.screen = screen, .seed = 11});
  h.Prefs().SetString(prefs::UserName, "Ann of Green Gab");
  h.Tap("SinglePlayer");
  ASSERT_TRUE(h.Until([&] { return h.Shown("SceneManager") && !h.Shown("MenuPage"); }, 10));
  LayoutCheck check(h, screen);
  test::TableDriver table(h);
  const ScoreBoard& board = *h.Object("GameManager").GetComponent<ScoreBoard>();
  bool held = true;
  ASSERT_TRUE(table.PlayUntil([&] { return !(held = held && check.Holds()) || board.MatchesPlayed == 1; }, 4));
  EXPECT_TRUE(held);
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest,
                         ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                           ScreenSize{2520, 1080}, ScreenSize{600, 900}, ScreenSize{2100, 1300},
                                           ScreenSize{64, 64}, ScreenSize{16384, 720}, ScreenSize{480, 16384},
                                           // phones and a tablet held sideways, in pixels at their pixels a point
                                           ScreenSize{2532, 1170, 3}, ScreenSize{1334, 750, 2},
                                           ScreenSize{2402, 1082, 2.625f}, ScreenSize{2048, 1536, 2}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) { return Describe(info.param); });

}  // namespace
}  // namespace tt
