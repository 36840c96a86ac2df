// SPDX-License-Identifier: MIT
// Interface widgets driven through touches, animation clips, sound sources and
// the camera.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/scene/Animation.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SoundSource.h"
#include "platform/scene/UiRect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiSystem.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Stands in for a screen's own logic. The name is read from the scene's selected control inside
// the handler, so the tests also show that a button is selected before its handler runs.
class Menu : public ComponentOf<Menu> {
 public:
  int presses = 0;
  std::string pressedName;
  void Pressed() {
    ++presses;
    pressedName = GetScene().SelectedControl()->Name();
  }
};

// The rectangle is attached before the object is returned, so callers add the visible or touchable
// part to an object that already has its place.
GameObject& Widget(Scene& s, const char* name, GameObject& parent, UiRect rect) {
  auto& o = s.CreateObject(name, &parent);
  o.AddComponent<UiRect>(rect);
  return o;
}

// The one canvas that most tests here share. Cover is made last and fills the canvas, so once
// shown it lies over the buttons; it starts hidden to let touches through.
void BuildMenu(Scene& s) {
  auto& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto& menu = canvas.AddComponent<Menu>();
  // Anchored to the middle and raised by 100 units. Canvas heights grow upwards and screen heights
  // downwards, so on a 1920 by 1080 screen its centre is at (960, 440).
  auto& play = Widget(s, "Play", canvas, UiRect::At({0.5f, 0.5f}, {0, 100}, {400, 120}));
  play.AddComponent<Image>(Picture{"ui/button"});
  play.AddComponent<Button>().Bind(menu, &Menu::Pressed);
  Widget(s, "Label", play, UiRect::Fill()).AddComponent<Text>("Play");
  // The centre is 60 units in from the top right corner and half the size is 50, which leaves the
  // margin of 10 that the layout test measures.
  auto& corner = Widget(s, "Corner", canvas, UiRect::At({1, 1}, {-60, -60}, {100, 100}));
  corner.AddComponent<Image>(Picture{"ui/button"});
  corner.AddComponent<Button>().Bind(menu, &Menu::Pressed);
  auto& slider = Widget(s, "BidSlider", canvas, UiRect::At({0.5f, 0.5f}, {0, -200}, {1000, 60}));
  auto& sl = slider.AddComponent<Slider>();
  sl.minValue = 1;
  sl.maxValue = 13;
  sl.SetValue(1);
  auto& field = Widget(s, "Name", canvas, UiRect::At({0.5f, 0}, {0, 100}, {600, 80}));
  auto& shown = Widget(s, "NameText", field, UiRect::Fill()).AddComponent<Text>();
  // The typed text is shown by a separate child, which is why the tests read "NameText" and tap
  // "Name".
  field.AddComponent<TextInput>().display = &shown;
  auto& cover = Widget(s, "Cover", canvas, UiRect::Fill());
  cover.AddComponent<Image>(Picture{"ui/white"});
  cover.SetActive(false);
}

TEST(InterfaceTest, TapPressesTheButtonAndSelectsIt) {
  test::Harness h(BuildMenu);
  auto* menu = h.Object("Canvas").GetComponent<Menu>();
  h.Tap("Play");
  EXPECT_EQ(menu->presses, 1);
  EXPECT_EQ(menu->pressedName, "Play");
  h.Tap("Corner");
  EXPECT_EQ(menu->pressedName, "Corner");
  h.AnyObject("Cover").SetActive(true);
  // The harness refuses to tap what something else covers, so the count below stays at two, one
  // for each earlier tap.
  EXPECT_THROW(h.Tap("Play"), std::runtime_error) << "a shown cover takes the touch";
  EXPECT_EQ(menu->presses, 2);
}

TEST(InterfaceTest, APressThatEndsOffTheButtonDoesNothing) {
  test::Harness h(BuildMenu);
  auto* menu = h.Object("Canvas").GetComponent<Menu>();
  // A frame is run before the rectangle is read and after each touch change, so that every step is
  // seen by the interface in turn.
  h.Frame();
  const Rect r = Ui(h.GetScene()).ScreenRect(h.Object("Play"));
  h.TouchDown(r.Centre());
  h.Frame();
  // Fifty pixels beyond the top left corner, so the finger is off the button when it lifts.
  h.TouchMove({r.x - 50, r.y - 50});
  h.Frame();
  h.TouchUp();
  h.Frame();
  EXPECT_EQ(menu->presses, 0);
}

TEST(InterfaceTest, LayoutFollowsTheScreenFrom4By3To21By9) {
  for (ScreenSize screen : {ScreenSize{1440, 1080}, ScreenSize{1920, 1080}, ScreenSize{2520, 1080},
                            ScreenSize{1024, 768}}) {
    test::Harness h(BuildMenu, {.screen = screen});
    h.Frame();
    const Rect corner = Ui(h.GetScene()).ScreenRect(h.Object("Corner"));
    // The smaller ratio sets the scale, so the canvas fits both ways. At 1440 by 1080 it is 0.75
    // and the margin of 10 becomes 7.5 pixels; at 2520 by 1080 it is 1 and the extra width only
    // moves the corner outwards.
    const float k = std::min(screen.width / 1920.0f, screen.height / 1080.0f);
    EXPECT_NEAR(corner.x + corner.width, screen.width - 10 * k, 0.01) << screen.width;
    EXPECT_NEAR(corner.y, 10 * k, 0.01);
    const Rect play = Ui(h.GetScene()).ScreenRect(h.Object("Play"));
    EXPECT_NEAR(play.Centre().x, screen.width / 2.0f, 0.01);
    EXPECT_NEAR(play.Centre().y, screen.height / 2.0f - 100 * k, 0.01);
  }
}

TEST(InterfaceTest, SliderFollowsTheFinger) {
  test::Harness h(BuildMenu);
  auto* slider = h.Object("BidSlider").GetComponent<Slider>();
  std::vector<float> seen;
  slider->onValueChanged.push_back([&](float v) { seen.push_back(v); });
  h.Frame();
  const Rect r = Ui(h.GetScene()).ScreenRect(h.Object("BidSlider"));
  h.TouchDown({r.x + r.width * 0.5f, r.Centre().y});
  h.Frame();
  // Halfway along a range from 1 to 13 is 1 + 0.5 * 12 = 7.
  EXPECT_FLOAT_EQ(slider->Value(), 7);
  h.TouchMove({r.x + r.width * 2, r.Centre().y});
  h.Frame();
  EXPECT_FLOAT_EQ(slider->Value(), 13) << "clamped at the end";
  h.TouchUp();
  h.Frame();
  // One call for each change of value: lifting the finger adds none.
  EXPECT_EQ(seen, (std::vector<float>{7, 13}));
}

TEST(InterfaceTest, TextInputTakesPrintableCharactersUpToItsLimit) {
  test::Harness h(BuildMenu);
  h.Type("ignored");
  EXPECT_EQ(h.TextOf("NameText"), "") << "nothing is focused yet";
  h.Tap("Name");
  // The literal is split before the "e" because a hex escape takes every hex digit that follows,
  // so "\xA0e" would be read as one number. The pairs C2 85 and C2 9F are U+0085 and U+009F, the
  // latter the last C1 control; C2 A0 comes right after it.
  h.Type("Ann\x01\n\t\x7F\xC2\x85i\xC2\x9F\xC2\xA0" "e");
  EXPECT_EQ(h.TextOf("NameText"), "Anni\xC2\xA0" "e") << "ASCII and C1 controls are dropped; a no-break space is kept";
  // Takes off the "e" and the no-break space, leaving "Anni", so the next letter makes "Annie".
  h.Backend().Backspace(2);
  h.Frame();
  h.Type("e");
  h.Type(" Zoë the very long");
  // Sixteen characters but seventeen bytes, since "ë" takes two: the limit counts characters, and
  // the rest of the typed text is cut off.
  EXPECT_EQ(h.TextOf("NameText"), "Annie Zoë the ve");
  h.Backend().Backspace(3);
  h.Frame();
  EXPECT_EQ(h.TextOf("NameText"), "Annie Zoë the");
  // Five characters are "the", the space and "ë", which is six bytes.
  h.Backend().Backspace(5);
  h.Frame();
  EXPECT_EQ(h.TextOf("NameText"), "Annie Zo") << "a two-byte character goes whole";
  h.Tap("Play");
  h.Type("x");
  EXPECT_EQ(h.TextOf("NameText"), "Annie Zo") << "focus left the field";
}

TEST(InterfaceTest, AnimationClipsAdvanceWithGameTime) {
  test::Harness h([](Scene& s) {
    auto& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    auto& fade = s.CreateObject("Fade", &canvas);
    fade.AddComponent<UiRect>(UiRect::Fill()).alpha = 0;
    auto& anim = fade.AddComponent<Animation>();
    // Each key is a time in seconds and a value, so opacity rises from 0 to 1 over the clip's one
    // second.
    anim.clips.push_back({"Fade In", 1.0f, {{AnimProperty::Opacity, {{0, 0}, {1, 1}}}}});
    // The Active track falls to 0 at half a second, which hides the object itself and not just its
    // picture.
    anim.clips.push_back({"Hide", 0.5f, {{AnimProperty::Active, {{0, 1}, {0.5f, 0}}}}});
  });
  auto* anim = h.Object("Fade").GetComponent<Animation>();
  auto* rect = h.Object("Fade").GetComponent<UiRect>();
  Scene& scene = h.GetScene();
  anim->Play("Fade In");
  h.Frame();
  // The first frame after Play shows the clip at time zero, so half a second more gives an opacity
  // of one half.
  EXPECT_FLOAT_EQ(rect->alpha, 0);
  // A backend that rests while nothing is due must not rest through a clip,
  // though its first frame looks like the one before.
  EXPECT_EQ(scene.NextWorkMicros(), scene.NowMicros());
  h.Seconds(0.5);
  EXPECT_NEAR(rect->alpha, 0.5, 1e-4);
  // This runs past the end: the last key's value stays and the clip stops by itself.
  h.Seconds(1);
  EXPECT_FLOAT_EQ(rect->alpha, 1);
  EXPECT_FALSE(anim->IsPlaying());
  // With no clip playing the scene has nothing due, told by the largest time there is.
  EXPECT_EQ(scene.NextWorkMicros(), std::numeric_limits<std::int64_t>::max());
  EXPECT_THROW(anim->Play("Fade Sideways"), std::logic_error);
  anim->Play("Hide");
  h.Seconds(0.6);
  EXPECT_FALSE(h.Shown("Fade"));
}

TEST(InterfaceTest, SoundSourcesAreRecordedAndADisabledSourceIsSilent) {
  test::Harness h([](Scene& s) {
    auto& music = s.CreateObject("GameManager").AddComponent<SoundSource>();
    music.loop = true;
    // No clip is set yet, so there is nothing to start when the source is first enabled.
    music.playOnEnable = true;
    s.CreateObject("Bot1").AddComponent<SoundSource>();
  });
  auto* music = h.Object("GameManager").GetComponent<SoundSource>();
  auto* ui = h.Object("Bot1").GetComponent<SoundSource>();
  h.Frames(3);
  ui->PlayClip({"tap"});
  ui->PlayClip({"click"});
  EXPECT_EQ(h.Backend().ClipsOn("Bot1"), (std::vector<std::string>{"tap", "click"}));
  // Three frames at sixty a second come to 3 * 1000000 / 60 = 50000 microseconds.
  EXPECT_EQ(h.Backend().Plays().back().timeMicros, 50000);
  music->SetEnabled(false);
  // A disabled source records no play but remembers the clip, and enabling it then starts that
  // clip because of playOnEnable.
  music->PlayClip({"music/0"});
  EXPECT_TRUE(h.Backend().ClipsOn("GameManager").empty());
  music->SetEnabled(true);
  EXPECT_EQ(h.Backend().Playing("GameManager"), "music/0");
  music->SetEnabled(false);
  EXPECT_EQ(h.Backend().Playing("GameManager"), "");
}

TEST(InterfaceTest, CameraShowsTenUnitsTallAndAtLeastTheWidthOfSixteenByNine) {
  Camera camera;
  camera.SetScreen({1920, 1080});
  EXPECT_EQ(camera.ScreenToWorld({960, 540}), (Vec2{0, 0}));
  EXPECT_EQ(camera.ScreenToWorld({960, 0}), (Vec2{0, 5}));
  // Ten units over 1080 pixels make 108 pixels a unit, so half the width is 1920 / 216 units. In
  // the same way a height of -4 lies at 540 + 4 * 108 = 972.
  EXPECT_EQ(camera.ScreenToWorld({1920, 1080}), (Vec2{1920.0f / 216, -5}));
  EXPECT_EQ(camera.WorldToScreen({0, -4}), (Vec2{960, 972}));
  camera.SetScreen({2520, 1080});
  EXPECT_EQ(camera.ScreenToWorld({2520, 0}), (Vec2{2520.0f / 216, 5})) << "wider screens show more width";
  camera.SetScreen({1024, 768});
  EXPECT_FLOAT_EQ(camera.WidthUnits(), Camera::kMinWidthUnits) << "a 4:3 screen keeps the side seats in view";
  // On a narrow screen the width sets the scale, so the height shown follows from the pixels per
  // unit; half of it is the top edge.
  EXPECT_FLOAT_EQ(camera.ScreenToWorld({512, 0}).y, 768 / (1024 / Camera::kMinWidthUnits) / 2);
}

}  // namespace
}  // namespace tt
