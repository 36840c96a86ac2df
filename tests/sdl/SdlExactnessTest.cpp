// SPDX-License-Identifier: MIT
// The part of the screen drawn again each frame must leave exactly the picture
// a whole redraw makes: a whole autoplayed match in the SDL backend (the score
// sheet opened over it now and then), every third drawn frame and every one
// under the sheet read back and compared, pixel for pixel, with the same frame
// drawn whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutoplaySession.h"
#include "app/GameScene.h"
#include "app/ScoreSheetScene.h"
#include "app/art/GameArt.h"
#include "names/SceneNames.h"
#include "platform/backend/Application.h"
#include "platform/fakes/RecordingDevices.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/UiSystem.h"
#include "sdl/SdlFixture.h"
#include "services/HouseAdService.h"

namespace tt::test {
namespace {

const std::vector<std::uint32_t>& ReadBack(SdlBackend& backend, std::vector<std::uint32_t>& pixels) {
  const ScreenSize size = backend.Screen();
  pixels.resize(static_cast<std::size_t>(size.width) * size.height);
  SDL_RenderReadPixels(backend.Window().Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                       size.width * 4);
  return pixels;
}

// The box around the pixels that differ, as text; "" when none do.
std::string Differences(const std::vector<std::uint32_t>& partial, const std::vector<std::uint32_t>& whole,
                        int width) {
  int count = 0, x0 = width, y0 = 1 << 30, x1 = -1, y1 = -1;
  for (std::size_t i = 0; i < partial.size(); ++i) {
    if ((partial[i] & 0xFFFFFF) == (whole[i] & 0xFFFFFF)) continue;
    const int x = static_cast<int>(i % width), y = static_cast<int>(i / width);
    ++count;
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
  if (count == 0) return "";
  return std::to_string(count) + " pixels in (" + std::to_string(x0) + "," + std::to_string(y0) + ")-(" +
         std::to_string(x1) + "," + std::to_string(y1) + ")";
}

// Draws through the SDL backend and, on the frames it is asked to look at,
// draws the same frame again whole and compares the two.
class CheckedBackend : public Backend {
 public:
  explicit CheckedBackend(SdlBackend& sdl) : sdl_(sdl) {}

  InputFrame PollInput() override { return sdl_.PollInput(); }
  ScreenSize Screen() const override { return sdl_.Screen(); }
  std::int64_t FrameDeltaMicros() override { return sdl_.FrameDeltaMicros(); }
  AudioOutput& Audio() override { return sdl_.Audio(); }
  PictureMaker& Pictures() override { return sdl_.Pictures(); }
  bool CloseRequested() const override { return sdl_.CloseRequested(); }

  void Draw(Scene& scene) override {
    sdl_.Draw(scene);
    if (!sdl_.DrewLastFrame()) return;
    const ScreenSize screen = sdl_.Screen();
    ++drawnFrames;
    if (sdl_.LastDrawnPixels() < static_cast<std::int64_t>(screen.width) * screen.height) ++partial;
    const bool sheet = scene.Find(names::ScoreCardPanel) != nullptr;
    if (!sheet && ++drawn_ % 3 != 0) return;
    const std::vector<std::uint32_t>& drawn = ReadBack(sdl_, drawnPixels_);
    sdl_.RedrawWhole(scene);
    ++compared;
    underSheet += sheet ? 1 : 0;
    const std::string d = Differences(drawn, ReadBack(sdl_, wholePixels_), screen.width);
    if (!d.empty() && faults.size() < 10) {
      faults.push_back("frame " + std::to_string(scene.FrameCount()) + (sheet ? " (sheet shown): " : ": ") + d);
    }
  }

  int compared = 0;
  int drawnFrames = 0;
  int partial = 0;  // of the frames drawn
  int underSheet = 0;  // of the frames compared
  std::vector<std::string> faults;

 private:
  SdlBackend& sdl_;
  int drawn_ = 0;
  // Kept from frame to frame: two fresh screens a comparison cost more than the comparing.
  std::vector<std::uint32_t> drawnPixels_;
  std::vector<std::uint32_t> wholePixels_;
};

// Now and then opens the score sheet over the table while the computer seats
// play on under it, and closes it again; meanwhile the auto-player holds still.
class SheetOpener {
 public:
  static constexpr std::int64_t kEvery = 1100;
  static constexpr std::int64_t kOpenFor = 150;

  SheetOpener(Scene& scene, SdlBackend& sdl) : scene_(scene), sdl_(sdl) {}

  // True while the sheet is being worked, so the auto-player must not touch.
  bool BeforeFrame() {
    const std::int64_t at = scene_.FrameCount() % kEvery;
    if (at == kEvery - kOpenFor - 2) return Tap(names::ScoreSheetButton);
    if (at == kEvery - 2) return Tap(names::ScoreOK);
    if (lifting_) {
      lifting_ = false;
      sdl_.TouchUp();
    }
    return at >= kEvery - kOpenFor - 2;
  }

 private:
  bool Tap(std::string_view name) {
    const GameObject* control = scene_.Find(name);
    if (!control) return false;
    const Rect r = Ui(scene_).ScreenRect(*control);
    sdl_.TouchDown({r.x + r.width / 2, r.y + r.height / 2});
    lifting_ = true;
    return true;
  }

  Scene& scene_;
  SdlBackend& sdl_;
  bool lifting_ = false;
};

TEST(SdlExactness, PartialRedrawsThroughAMatchMatchTheWholeFrame) {
  UseHeadlessSdl();
  RecordingDevices devices;
  SdlOptions options;
  options.window = {1280, 720, false, "exactness"};
  options.pictures = art::GamePictures();
  options.fixedStep = true;
  options.everyFrame = true;
  options.log = &devices.log;
  SdlBackend sdl(std::move(options));
  CheckedBackend checked(sdl);
  Scene* scene = nullptr;
  HouseAdService ads([&scene] { return scene ? scene->NowMicros() : 0; });
  Services services = devices.All();
  services.ads = &ads;
  Application app(checked, services, BuildGameScene);
  scene = &app.GetScene();
  std::ostringstream summaries;
  AutoplaySession session(app.GetScene(), sdl, 5, 1, summaries, nullptr);
  SheetOpener opener(app.GetScene(), sdl);
  AutoplaySession::State state = AutoplaySession::State::Playing;
  while (state == AutoplaySession::State::Playing && !app.Finished()) {
    if (!opener.BeforeFrame()) session.BeforeFrame();
    app.RunFrame();
    state = session.AfterFrame();
  }
  ASSERT_EQ(state, AutoplaySession::State::Finished) << summaries.str();
  EXPECT_GT(checked.partial, checked.drawnFrames / 2) << "most drawn frames are drawn in part";
  EXPECT_GT(checked.underSheet, 20) << "the score sheet was shown over the table";
  std::string all;
  for (const std::string& f : checked.faults) all += f + "\n";
  EXPECT_TRUE(checked.faults.empty()) << all;
}

}  // namespace
}  // namespace tt::test
