// SPDX-License-Identifier: MIT
// Scene objects: the tree, finding, template copies, deferred destruction and
// handles, transforms, the touch ray test and reloading.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/compat/BitCast.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TouchArea.h"
#include "platform/scene/UiRect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Two plain counters. A value set by a test shows whether fields survive a copy or a reload (7 is
// copied, 5 goes back to 0), and frames shows whether the component's frame step ran at all.
class Tally : public ComponentOf<Tally> {
 public:
  int value = 0;
  int frames = 0;

 protected:
  void OnFrame() override { ++frames; }
};

TEST(SceneTest, TreeAndFindSeeOnlyActiveObjects) {
  test::Harness h([](Scene& s) {
    auto& seat = s.CreateObject("Bot1");
    seat.SetTag("Bot");
    s.CreateObject("Bot2").SetTag("Bot");
    // Bot3 carries the same tag but is switched off, so the tag search below must give 2 of the 3
    // bots.
    auto& hidden = s.CreateObject("Bot3");
    hidden.SetTag("Bot");
    hidden.SetActive(false);
    s.CreateObject("First", &seat);
    s.CreateObject("Second", &seat);
  });
  Scene& s = h.GetScene();
  GameObject& seat = h.Object("Bot1");
  ASSERT_EQ(seat.ChildCount(), 2);
  EXPECT_EQ(seat.Child(1).Name(), "Second");
  EXPECT_THROW(seat.Child(2), std::out_of_range);
  EXPECT_EQ(seat.Child(0).Parent(), &seat);
  EXPECT_EQ(s.FindAllWithTag("Bot").size(), 2u);
  EXPECT_EQ(s.FindWithTag("Bot"), &seat);
  EXPECT_EQ(s.Find("Bot3"), nullptr);

  seat.Child(0).SetParent(&h.Object("Bot2"));
  EXPECT_EQ(seat.ChildCount(), 1);
  EXPECT_EQ(h.Object("Bot2").Child(0).Name(), "First");
  seat.SetActive(false);
  EXPECT_EQ(s.Find("Second"), nullptr) << "a child of an inactive object is inactive";
  // First was moved under Bot2 just before seat was switched off, so it is still active and
  // Require finds it. Second stayed under seat and is lost to Find along with it.
  EXPECT_FALSE(s.Require("First").Parent()->Name().empty());
}

// FindAny also sees what is switched off, but never a template nor a part of one.
TEST(SceneTest, FindAnySeesSwitchedOffObjectsButNoTemplate) {
  test::Harness h([](Scene& s) {
    s.CreateObject("Card", &s.CreateTemplate("Deck"));
    s.CreateObject("Panel").SetActive(false);
    // The switched-off Twin is made before the active one. FindAny must still return the active
    // one, so the order of creation alone cannot decide.
    auto& off = s.CreateObject("Twin");
    off.SetActive(false);
    s.CreateObject("Twin");
    // Inside is not switched off itself; it is inactive only through its parent, which is the
    // second way an object can be hidden from Find.
    s.CreateObject("Inside", &off);
  });
  Scene& s = h.GetScene();
  EXPECT_EQ(s.Find("Panel"), nullptr);
  ASSERT_NE(s.FindAny("Panel"), nullptr);
  EXPECT_FALSE(s.FindAny("Panel")->ActiveSelf());
  EXPECT_TRUE(s.FindAny("Twin")->ActiveInHierarchy()) << "the active one comes first";
  EXPECT_EQ(s.FindAny("Inside")->Parent()->Name(), "Twin");
  EXPECT_EQ(s.FindAny("Deck"), nullptr);
  EXPECT_EQ(s.FindAny("Card"), nullptr) << "a part of a template is not a scene object";
  EXPECT_THROW(s.RequireAny("Card"), std::logic_error);
}

TEST(SceneTest, CopyOfATemplateKeepsNameFieldsAndDisabledComponents) {
  // The handle is filled in while the scene is built, because a template cannot be looked up by
  // name afterwards.
  ObjectRef tmpl;
  test::Harness h([&](Scene& s) {
    auto& t = s.CreateTemplate("QS");
    t.AddComponent<Tally>().value = 7;
    t.AddComponent<TouchArea>().SetEnabled(false);
    // The child starts as an ordinary scene object and becomes part of the template by being moved
    // under it. The copy's child count of 1 shows that it is copied along.
    s.CreateObject("Child", nullptr).SetParent(&t);
    tmpl = &t;
    s.CreateObject("Player");
  });
  Scene& s = h.GetScene();
  EXPECT_EQ(s.Find("QS"), nullptr) << "a template is never found";
  GameObject& copy = s.Instantiate(*tmpl, {1, 2, 0}, Quat::FromDegrees(90), &h.Object("Player"));
  EXPECT_EQ(copy.Name(), "QS");
  EXPECT_EQ(copy.GetComponent<Tally>()->value, 7);
  EXPECT_FALSE(copy.GetComponent<TouchArea>()->Enabled());
  EXPECT_EQ(copy.ChildCount(), 1);
  EXPECT_EQ(copy.Position(), (Vec3{1, 2, 0}));
  EXPECT_NEAR(copy.Rotation().Degrees(), 90, 1e-4);
  EXPECT_EQ(&h.Object("Player").Child(0), &copy);
  h.Frame();
  // The copy is made between frames and takes part in the very next one, so a single frame gives
  // exactly 1.
  EXPECT_EQ(copy.GetComponent<Tally>()->frames, 1);
  EXPECT_EQ(tmpl->GetComponent<Tally>()->frames, 0) << "a template never runs";
}

TEST(SceneTest, DestroyIsDeferredAndHandlesTurnFalse) {
  test::Harness h([](Scene& s) {
    auto& seat = s.CreateObject("Seat");
    s.CreateObject("Card", &seat).AddComponent<Tally>();
  });
  GameObject& card = h.Object("Card");
  // One handle to the object and one to its component: both must turn false when the object goes.
  // After the frame below, the test asks only the handles and no longer uses the plain reference.
  ObjectRef ref = &card;
  Ref<Tally> tally = card.GetComponent<Tally>();
  card.Destroy();
  EXPECT_TRUE(ref) << "still there until the end of the frame";
  h.Frame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(tally);
  // Using a dead handle throws instead of reaching for memory that is gone.
  EXPECT_THROW(ref->Name(), std::logic_error);
  EXPECT_EQ(h.Object("Seat").ChildCount(), 0);
  // A new object reusing the slot does not revive the old handle.
  h.GetScene().CreateObject("Other");
  EXPECT_FALSE(ref);
}

TEST(SceneTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenReparented) {
  test::Harness h([](Scene& s) {
    auto& seat = s.CreateObject("Seat");
    seat.SetPosition({-8, 0, 0});
    auto& card = s.CreateObject("Card");
    card.SetPosition({1, 1, 0});
    // The card keeps its world place, so its offset from the seat at -8 becomes 9. Moving the seat
    // to -9.5 then puts the card at -9.5 + 9 = -0.5.
    card.SetParent(&seat);
  });
  GameObject& seat = h.Object("Seat");
  GameObject& card = h.Object("Card");
  EXPECT_EQ(card.Position(), (Vec3{1, 1, 0}));
  seat.SetPosition({-9.5f, 0, 0});
  EXPECT_FLOAT_EQ(card.Position().x, -0.5f);
  // SetPosition takes a world place even for a child, so the card reads back -16 and not -9.5 -
  // 16.
  card.SetPosition({-16, 0, 0});
  EXPECT_FLOAT_EQ(card.Position().x, -16);
}

// The same bits as the formulas worked in full, signed zeros included, whether
// or not the parent turns or scales: a parent that only moves is worked more
// cheaply, and a shortcut that rounds or drops a zero's sign would show here.
TEST(SceneTest, ChildPlacesMatchTheFullFormulasBitForBit) {
  // A parent's placement, then a world place and turn to give the child, and separately a local
  // place to give it. Each case checks both directions: world to local and local to world.
  struct Case {
    Vec3 parentAt;
    Quat parentTurn;
    Vec3 parentScale;
    Vec3 world;
    Vec3 local;
    Quat turn;
  };
  // The first three parents neither turn nor scale, and the third has a turn whose first part is a
  // negative zero. The last does both: local (3, -0) scales to (1.5, -0), turns 90 degrees to
  // about (0, 1.5), and lands near (2, 0.5).
  const Case cases[] = {
      {{0, 0, 0}, {}, {1, 1, 1}, {-0.0f, 1, 0}, {-0.0f, -0.0f, 0}, {-0.0f, 1}},
      {{-8, 0.3f, 0}, {}, {1, 1, 1}, {1.1f, -0.0f, 0.5f}, {0.7f, -2.9f, 0}, {0.2f, 0.97979589f}},
      {{0, 0, 0}, {-0.0f, 1}, {1, 1, 1}, {0, -0.0f, 0}, {-0.0f, 0.1f, 0}, {-0.0f, 1}},
      {{2, -1, 0}, Quat::FromDegrees(90), {0.5f, 0.5f, 1}, {1, 2, 0}, {3, -0.0f, 0}, Quat::FromDegrees(-26)},
  };
  // Comparing floats with == would call 0 and -0 equal, so each value is viewed as one 32-bit
  // integer per float.
  const auto bits = [](auto value) { return BitCast<std::array<std::uint32_t, sizeof(value) / 4>>(value); };
  // A scale of 0 cannot be undone, so that axis gives 0 rather than an infinity or a NaN.
  const auto unscale = [](float v, float k) { return k == 0 ? 0 : v / k; };
  for (const Case& c : cases) {
    test::Harness h([&](Scene& s) {
      auto& parent = s.CreateObject("Parent");
      parent.SetPosition(c.parentAt);
      parent.SetRotation(c.parentTurn);
      parent.SetLocalScale(c.parentScale);
      s.CreateObject("Child", &parent);
    });
    GameObject& child = h.Object("Child");
    // Undoing a placement runs backwards: take off the parent's place, then its turn, then its
    // scale. In the last case (1, 2) less (2, -1) is (-1, 3), turned back about (3, 1), and
    // divided by 0.5 about (6, 2).
    const Vec2 back = c.parentTurn.Inverse().Rotate({c.world.x - c.parentAt.x, c.world.y - c.parentAt.y});
    const Vec3 unplaced{unscale(back.x, c.parentScale.x), unscale(back.y, c.parentScale.y),
                        unscale(c.world.z - c.parentAt.z, c.parentScale.z)};
    child.SetWorldPlacement({c.world, c.turn});
    EXPECT_EQ(bits(child.LocalPosition()), bits(unplaced));
    // The expected turn goes through the local one and back, because those two products may round
    // and c.turn itself need not match bit for bit.
    EXPECT_EQ(bits(child.Rotation()), bits(c.parentTurn * (c.parentTurn.Inverse() * c.turn)));
    child.SetLocalPosition(c.local);
    const Vec2 turned = c.parentTurn.Rotate({c.local.x * c.parentScale.x, c.local.y * c.parentScale.y});
    const Vec3 placed{c.parentAt.x + turned.x, c.parentAt.y + turned.y, c.parentAt.z + c.local.z * c.parentScale.z};
    // The place can be read in two ways, and both must give the same bits.
    EXPECT_EQ(bits(child.WorldPlacement().position), bits(placed));
    EXPECT_EQ(bits(child.Position()), bits(placed));
  }
}

TEST(SceneTest, NlerpOfRotationsIsExact) {
  const Quat a = Quat::FromDegrees(0);
  const Quat b = Quat::FromDegrees(90);
  EXPECT_NEAR(Quat::Nlerp(a, b, 0.5f).Degrees(), 45, 1e-4);
  EXPECT_NEAR(Quat::Nlerp(a, b, 1).Degrees(), 90, 1e-4);
  EXPECT_NEAR(Quat::Nlerp(a, b, 2).Degrees(), 90, 1e-4) << "the factor is clamped";
  EXPECT_NEAR(Quat::Nlerp(Quat::FromDegrees(-90), Quat::FromDegrees(-116), 1).Degrees(), -116, 1e-4);
  Quat q = a;
  // Each round closes roughly a quarter of the remaining angle, so after 60 rounds about 0.75^60
  // of it is left, far below the tolerance. An error that built up from round to round would show
  // here.
  for (int i = 0; i < 60; ++i) q = Quat::Nlerp(q, b, 0.25f);
  EXPECT_NEAR(q.Degrees(), 90, 1e-3);
}

// A 7 x 10 sprite at scale 0.2 covers 1.4 x 2 around its place. The touch area is given no size of
// its own, and the tests below expect its outline to match the sprite.
GameObject& Card(Scene& s, const char* name, Vec3 at, int order) {
  auto& c = s.CreateObject(name);
  c.SetPosition(at);
  c.SetLocalScale({0.2f, 0.2f, 0});
  c.AddComponent<Sprite>(Picture{name}, Vec2{7, 10}, order);
  c.AddComponent<TouchArea>();
  return c;
}

TEST(SceneTest, TouchRayTestFindsTheTopDrawnEnabledOutline) {
  test::Harness h([](Scene& s) {
    Card(s, "Low", {0, -4, 0}, 1);
    Card(s, "High", {0.6f, -4, 0}, 2);
    Card(s, "Turned", {5, 0, 0}, 0).SetRotation(Quat::FromDegrees(90));
  });
  Scene& s = h.GetScene();
  // Low spans x from -0.7 to 0.7 and High from -0.1 to 1.3, so both hold 0.3 and the higher draw
  // order wins. At -0.5 there is only Low.
  EXPECT_EQ(s.TouchRayTest({0.3f, -4}), &h.Object("High"));
  EXPECT_EQ(s.TouchRayTest({-0.5f, -4}), &h.Object("Low"));
  EXPECT_EQ(s.TouchRayTest({0, -2.95f}), nullptr) << "outline is 1.4 x 2 at scale 0.2";
  // Only the touch area is switched off. High is still drawn on top, but the ray passes through it
  // to Low.
  h.Object("High").GetComponent<TouchArea>()->SetEnabled(false);
  EXPECT_EQ(s.TouchRayTest({0.3f, -4}), &h.Object("Low"));
  // Turned a quarter, the card is 2 wide and 1.4 tall.
  EXPECT_EQ(s.TouchRayTest({5.9f, 0}), &h.Object("Turned"));
  // The upright card would reach y = 1 here; the turned one ends at 0.7, so 0.9 misses.
  EXPECT_EQ(s.TouchRayTest({5, 0.9f}), nullptr);
}

TEST(SceneTest, AShownPanelBlocksTheTouchRayTest) {
  test::Harness h([](Scene& s) {
    Card(s, "Card", {0, 0, 0}, 1);
    auto& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    auto& panel = s.CreateObject("Panel", &canvas);
    panel.AddComponent<UiRect>(UiRect::At({0.5f, 0.5f}, {0, 0}, {200, 200}));
    panel.AddComponent<Image>(Picture{"ui/panel"});
  });
  Scene& s = h.GetScene();
  h.Frame();
  EXPECT_EQ(s.TouchRayTest({0, 0}), nullptr);
  // The card reaches 0.7 across and 1 up, so this point lies just inside its corner and beyond the
  // panel.
  EXPECT_EQ(s.TouchRayTest({0.65f, 0.97f}), &h.Object("Card")) << "outside the panel";
  h.Object("Panel").SetActive(false);
  EXPECT_EQ(s.TouchRayTest({0, 0}), &h.Object("Card"));
}

TEST(SceneTest, ReloadDiscardsEverythingButTheStore) {
  int builds = 0;
  test::Harness h([&](Scene& s) {
    // The builder runs once for the harness and again for the reload, which is why builds ends at
    // 2.
    ++builds;
    s.CreateObject("Menu").AddComponent<Tally>();
  });
  ObjectRef menu = &h.Object("Menu");
  menu->GetComponent<Tally>()->value = 5;
  h.Prefs().SetInt("RoundsWon", 3);
  h.GetScene().RequestReload();
  EXPECT_TRUE(menu) << "the reload waits for the end of the frame";
  h.Frame();
  EXPECT_FALSE(menu);
  EXPECT_EQ(builds, 2);
  // This Menu is a new object from the second build, so its value is the default 0 and not the 5
  // set above.
  EXPECT_EQ(h.Object("Menu").GetComponent<Tally>()->value, 0);
  EXPECT_EQ(h.Prefs().GetInt("RoundsWon"), 3);
  EXPECT_EQ(h.GetScene().Objects().size(), 1u);
}

}  // namespace
}  // namespace tt
