// SPDX-License-Identifier: MIT
// The real SDL2 drawing path, end to end: a scene of sprites and a text drawn by
// the software renderer, saved as a PNG and checked pixel by pixel.
#include <gtest/gtest.h>

#include "platform/TempDirectory.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/UiRect.h"
#include "platform/sdl/SdlScreenshot.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "sdl/SdlFixture.h"

namespace tt::test {
namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

// 320x180 pixels: 18 pixels a scene unit, the origin at (160, 90).
void BuildProbe(Scene& scene) {
  // The blue one is made first but ordered higher, so it must still be on top.
  GameObject& blue = scene.CreateObject("Blue");
  blue.SetPosition({-1, 0, 0});
  blue.AddComponent<Sprite>(Picture{"blue"}, Vec2{2, 2}, 2);
  GameObject& red = scene.CreateObject("Red");
  red.SetPosition({-2, 0, 0});
  red.AddComponent<Sprite>(Picture{"red"}, Vec2{2, 2}, 1);
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& label = scene.CreateObject("Label", &canvas);
  label.AddComponent<UiRect>(UiRect::At({0.75f, 0.75f}, {0, 0}, {900, 300}));
  label.AddComponent<Text>("HELLO", 240.0f, Color{1, 1, 1, 1});
}

SdlOptions ProbeOptions(const std::string& screenshot, double at = 0) {
  SdlOptions options;
  options.window = {320, 180, false, "probe"};
  options.screenshotPath = screenshot;
  options.screenshotAtSeconds = at;
  options.pictures = {SolidPicture("red", {1, 0, 0, 1}), SolidPicture("blue", {0, 0, 1, 1})};
  return options;
}

int BrightPixels(const SavedPicture& picture, int x0, int y0, int x1, int y1) {
  int bright = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) bright += picture.At(x, y) == 0xFFFFFF ? 1 : 0;
  }
  return bright;
}

TEST(SdlDrawing, ScreenshotShowsSpritesInOrderAndText) {
  testing::TempDirectory dir;
  const std::string path = dir / "probe.png";
  {
    SdlRun run(ProbeOptions(path), BuildProbe);
    run.backend->Run(*run.app);
    ASSERT_TRUE(run.backend->ScreenshotTaken());
    ASSERT_EQ(run.backend->ScreenshotError(), "");
  }
  const SavedPicture picture(path);
  ASSERT_TRUE(picture.Loaded());
  ASSERT_EQ(picture.Width(), 320);
  ASSERT_EQ(picture.Height(), 180);
  EXPECT_EQ(picture.At(110, 90), kRed);    // red alone
  EXPECT_EQ(picture.At(133, 90), kBlue);   // where they overlap: the higher order
  EXPECT_EQ(picture.At(155, 90), kBlue);   // blue alone
  EXPECT_EQ(picture.At(110, 120), 0u);     // below both: the cleared background
  EXPECT_GT(BrightPixels(picture, 165, 20, 315, 70), 100);  // the text's letters
  EXPECT_EQ(BrightPixels(picture, 0, 120, 320, 180), 0);
}

// A long name in a box one line tall, 100x20 pixels at the screen's centre.
void BuildLongName(Scene& scene) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& label = scene.CreateObject("Name", &canvas);
  label.AddComponent<UiRect>(UiRect::At({0.5f, 0.5f}, {0, 0}, {600, 120}));
  label.AddComponent<Text>("Maximiliana Wolkenstein", 100.0f, Color{1, 1, 1, 1}).fitToLine = true;
}

TEST(SdlDrawing, ANameFittedToItsLineStaysInsideItsBox) {
  testing::TempDirectory dir;
  const std::string path = dir / "name.png";
  {
    SdlRun run(ProbeOptions(path), BuildLongName);
    run.backend->Run(*run.app);
    ASSERT_EQ(run.backend->ScreenshotError(), "");
  }
  const SavedPicture picture(path);
  ASSERT_TRUE(picture.Loaded());
  const auto lit = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += picture.At(x, y) != 0 ? 1 : 0;
    }
    return n;
  };
  EXPECT_GT(lit(110, 80, 210, 100), 50) << "the name is drawn";
  EXPECT_EQ(lit(0, 0, 320, 79) + lit(0, 101, 320, 180), 0) << "it wraps over the lines above or below";
  EXPECT_EQ(lit(0, 0, 109, 180) + lit(211, 0, 320, 180), 0) << "it runs past its box";
}

TEST(SdlDrawing, ScreenshotWaitsForItsGameTime) {
  testing::TempDirectory dir;
  SdlRun run(ProbeOptions(dir / "later.png", 0.25), BuildProbe);
  run.backend->Run(*run.app);
  EXPECT_TRUE(run.backend->ScreenshotTaken());
  EXPECT_GE(run.app->GetScene().Now(), 0.25);
  EXPECT_LT(run.app->GetScene().Now(), 0.5);
}

TEST(SdlDrawing, UnwritableScreenshotIsReportedNotSaved) {
  SdlRun run(ProbeOptions("/nonexistent-directory/shot.png"), BuildProbe);
  run.backend->Run(*run.app);
  EXPECT_TRUE(run.backend->ScreenshotTaken());
  EXPECT_NE(run.backend->ScreenshotError(), "");
}

TEST(SdlDrawing, StillScreenIsNotDrawnAgainAndTextsAreRenderedOnce) {
  SdlRun run(ProbeOptions(""), BuildProbe);
  for (int i = 0; i < 5; ++i) run.app->RunFrame();
  EXPECT_EQ(run.backend->PresentCount(), 1);
  EXPECT_EQ(run.backend->Texts().RenderCount(), 1u);

  Scene& scene = run.app->GetScene();
  scene.Require("Red").SetPosition({-3, 0, 0});
  run.app->RunFrame();
  run.app->RunFrame();
  EXPECT_EQ(run.backend->PresentCount(), 2);
  EXPECT_EQ(run.backend->Texts().RenderCount(), 1u);

  scene.Require("Label").GetComponent<Text>()->text = "BYE";
  run.app->RunFrame();
  run.app->RunFrame();
  EXPECT_EQ(run.backend->PresentCount(), 3);
  EXPECT_EQ(run.backend->Texts().RenderCount(), 2u);
}

// The probe as it ends up after the changes of the test below.
void BuildProbeChanged(Scene& scene) {
  BuildProbe(scene);
  scene.Require("Red").SetPosition({-1.5f, 0, 0});
  scene.Require("Red").GetComponent<Sprite>()->drawingOrder = 3;
  scene.Require("Label").GetComponent<Text>()->text = "BYE";
}

int DifferentPixels(const SavedPicture& a, const SavedPicture& b) {
  int different = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) different += a.At(x, y) != b.At(x, y) ? 1 : 0;
  }
  return different;
}

TEST(SdlDrawing, RedrawingOnlyWhatChangedShowsWhatAWholeDrawShows) {
  testing::TempDirectory dir;
  const std::string partial = dir / "partial.png", whole = dir / "whole.png";
  {
    SdlRun run(ProbeOptions(""), BuildProbe);
    run.app->RunFrame();
    EXPECT_EQ(run.backend->LastDrawnPixels(), 320 * 180);
    Scene& scene = run.app->GetScene();
    scene.Require("Red").SetPosition({-1.5f, 0, 0});
    run.app->RunFrame();
    EXPECT_LT(run.backend->LastDrawnPixels(), 320 * 180 / 4);
    // Nothing moves, but the red one now covers the blue one where they overlap.
    scene.Require("Red").GetComponent<Sprite>()->drawingOrder = 3;
    run.app->RunFrame();
    EXPECT_GT(run.backend->LastDrawnPixels(), 0);
    EXPECT_LT(run.backend->LastDrawnPixels(), 320 * 180 / 8) << "only where the two overlap";
    scene.Require("Label").GetComponent<Text>()->text = "BYE";
    run.app->RunFrame();
    ASSERT_EQ(SaveScreenshot(run.backend->Window().Renderer(), partial), "");
  }
  {
    SdlRun run(ProbeOptions(""), BuildProbeChanged);
    run.app->RunFrame();
    ASSERT_EQ(SaveScreenshot(run.backend->Window().Renderer(), whole), "");
  }
  const SavedPicture a(partial), b(whole);
  ASSERT_TRUE(a.Loaded() && b.Loaded());
  EXPECT_EQ(a.At(146, 90), kRed);  // the moved red one, now on top of the blue one
  EXPECT_EQ(DifferentPixels(a, b), 0);
}

void BuildField(Scene& scene) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& field = scene.CreateObject("Field", &canvas);
  field.AddComponent<UiRect>(UiRect::At({0.5f, 0.5f}, {0, 0}, {1800, 300}));
  GameObject& shown = scene.CreateObject("Shown", &field);
  shown.AddComponent<UiRect>(UiRect::Fill());
  auto& input = field.AddComponent<TextInput>();
  input.display = &shown.AddComponent<Text>("", 240.0f, Color{1, 1, 1, 1});
  input.focusWhenShown = true;
  input.SetValue("I");
}

// A focused field's caret stands just after the centred text, not at the
// field's right edge.
TEST(SdlDrawing, TheCaretFollowsTheTypedText) {
  testing::TempDirectory dir;
  const std::string path = dir / "field.png";
  {
    SdlRun run(ProbeOptions(path), BuildField);
    run.backend->Run(*run.app);
    ASSERT_TRUE(run.backend->ScreenshotTaken());
  }
  const SavedPicture picture(path);
  ASSERT_TRUE(picture.Loaded());
  EXPECT_EQ(BrightPixels(picture, 260, 60, 320, 120), 0) << "nothing at the field's right edge";
  EXPECT_GT(BrightPixels(picture, 162, 60, 190, 120), 40) << "the caret after the letter";
}

// A picture designed for a screen 1080 pixels tall is painted no larger than a
// smaller screen draws it, and painted again when the window grows.
SdlOptions FittedOptions(int width, int height) {
  SdlOptions options;
  options.window = {width, height, false, "fitted"};
  PictureRecipe fitted{"fitted", 100, 100, 0, [](Painter& p) { p.FillRect({0, 0, 100, 100}, Color{1, 0, 0, 1}); }};
  fitted.fitsScreen = true;
  options.pictures = {fitted};
  return options;
}

int PaintedHeight(const SdlRun& run) {
  const SdlTextureStore::Entry* entry = run.backend->Textures().Painted("fitted");
  return entry ? entry->height : 0;
}

TEST(SdlDrawing, ScreenSizedPicturesArePaintedForTheScreen) {
  struct Case {
    int height;
    int painted;  // in sixteenths of the design, rounded up
  };
  for (const Case c : {Case{360, 38}, Case{720, 69}, Case{1080, 100}, Case{1440, 100}}) {
    SdlRun run(FittedOptions(c.height * 16 / 9, c.height), [](Scene&) {});
    EXPECT_EQ(PaintedHeight(run), c.painted) << c.height;
  }
  SdlRun run(FittedOptions(640, 360), [](Scene&) {});
  run.app->RunFrame();
  SDL_SetWindowSize(SDL_GetWindowFromID(run.backend->Window().Id()), 1280, 720);
  for (int i = 0; i < 3; ++i) run.app->RunFrame();
  EXPECT_EQ(PaintedHeight(run), 69) << "painted again for the larger window";
}

// Each blink of the caret draws and shows the caret's few pixels, nothing more.
TEST(SdlDrawing, ABlinkOfTheCaretDrawsOnlyTheCaret) {
  SdlOptions options = ProbeOptions("");
  options.fixedStep = true;
  options.everyFrame = true;
  SdlRun run(std::move(options), BuildField);
  std::vector<std::int64_t> drawn;
  for (int frame = 0; frame < 125; ++frame) {
    run.app->RunFrame();
    if (frame > 0 && run.backend->DrewLastFrame()) drawn.push_back(run.backend->LastDrawnPixels());
  }
  ASSERT_EQ(drawn.size(), 4u) << "the caret goes off and on twice in two seconds";
  for (const std::int64_t pixels : drawn) {
    EXPECT_GT(pixels, 0);
    EXPECT_LT(pixels, 600) << "a caret 2 pixels wide and 44 high, with a margin";
  }
}

// A felt of two colours under everything, wider than the screen, and a red
// sheet over all of it; a small blue one moves now and then.
void BuildCoveredProbe(Scene& scene) {
  scene.CreateObject("Felt").AddComponent<Sprite>(Picture{"felt"}, Vec2{20, 10}, 0);
  GameObject& blue = scene.CreateObject("Blue");
  blue.SetPosition({-3, 0, 0});
  blue.AddComponent<Sprite>(Picture{"blue"}, Vec2{2, 2}, 1);
  scene.CreateObject("Sheet").AddComponent<Sprite>(Picture{"red"}, Vec2{20, 10}, 9);
}

SdlOptions CoveredProbeOptions() {
  SdlOptions options = ProbeOptions("");
  options.pictures.push_back({"felt", 8, 8, 0, [](Painter& p) {
                                p.FillRect({0, 0, 8, 4}, Color{0, 0.5f, 0, 1});
                                p.FillRect({0, 4, 8, 4}, Color{0, 0.25f, 0, 1});
                              }});
  return options;
}

// Once the felt is kept at its drawn size it covers the screen, and the
// screen is not cleared under it: the red sheet taken away must still leave
// nothing of it, and the same pixels as the scene drawn afresh.
TEST(SdlDrawing, WhatAnOpaqueCopyCoversIsDrawnOverNotCleared) {
  testing::TempDirectory dir;
  const std::string partial = dir / "partial.png", whole = dir / "whole.png";
  {
    SdlRun run(CoveredProbeOptions(), BuildCoveredProbe);
    Scene& scene = run.app->GetScene();
    for (int frame = 0; frame < 4; ++frame) {
      scene.Require("Blue").SetPosition({-3.0f + static_cast<float>(frame), 0, 0});
      run.app->RunFrame();
    }
    scene.Require("Sheet").GetComponent<Sprite>()->SetEnabled(false);
    run.app->RunFrame();
    EXPECT_EQ(run.backend->LastDrawnPixels(), 320 * 180);
    ASSERT_EQ(SaveScreenshot(run.backend->Window().Renderer(), partial), "");
  }
  {
    SdlRun run(CoveredProbeOptions(), [](Scene& scene) {
      BuildCoveredProbe(scene);
      scene.Require("Blue").SetPosition({0, 0, 0});
      scene.Require("Sheet").GetComponent<Sprite>()->SetEnabled(false);
    });
    run.app->RunFrame();
    ASSERT_EQ(SaveScreenshot(run.backend->Window().Renderer(), whole), "");
  }
  const SavedPicture a(partial), b(whole);
  ASSERT_TRUE(a.Loaded() && b.Loaded());
  EXPECT_EQ(a.At(10, 10), 0x008000u);
  EXPECT_EQ(a.At(10, 170), 0x004000u);
  EXPECT_EQ(DifferentPixels(a, b), 0);
}

}  // namespace
}  // namespace tt::test
