// SPDX-License-Identifier: MIT
#pragma once
// The SDL2 backend: a window that shows the scene, the mouse and touch as the
// one touch, Escape and the Android back key, typed text, and sound. Only what
// changed on the window is drawn again, and while nothing changes the loop
// sleeps until the next input or the next wait due, so a still screen costs
// next to nothing.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/FrameTimer.h"
#include "platform/backend/ScriptedInput.h"
#include "platform/paint/PictureRecipe.h"
#include "platform/paint/SoundRecipe.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace tt {

class Application;
class DiagnosticLog;
class SdlFonts;
class SdlTextureStore;
class SdlTextCache;
class SdlScaledCache;
class SdlDrawer;

struct SdlOptions {
  WindowOptions window;
  // Saves the first frame drawn at or after this game time, then asks to close.
  std::string screenshotPath;
  double screenshotAtSeconds = 0;
  DiagnosticLog* log = nullptr;
  std::vector<PictureRecipe> pictures;
  std::vector<SoundRecipe> sounds;
  // Game time advances by one 1/60 s step per frame and frames are not paced to
  // the display: scripted play in a window runs as fast as drawing allows.
  bool fixedStep = false;
  // On the fixed-step clock, draw every frame that changed, not a display's worth of them.
  bool everyFrame = false;
  // Points the interface counts beyond the display's own, to stand in for a
  // phone's dense screen on the desktop (--scale).
  float pointScale = 1;
};

class SdlBackend : public Backend, public PictureMaker, public ScriptedInput {
 public:
  // Throws SdlError when there is no display, renderer or font.
  explicit SdlBackend(SdlOptions options);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  InputFrame PollInput() override;
  ScreenSize Screen() const override;
  std::int64_t FrameDeltaMicros() override;
  void Draw(Scene& scene) override;
  AudioOutput& Audio() override { return audio_; }
  PictureMaker& Pictures() override { return *this; }
  // Painted a few a frame, as the deferred ones are; a picture still waiting
  // for its first painting waits for the new recipe instead.
  void Repaint(std::vector<PictureRecipe> recipes) override;
  bool CloseRequested() const override { return closeRequested_; }

  // Runs the application's frames, paced to the display, until it finishes;
  // beforeFrame (if any) runs before each of them.
  void Run(Application& app, const std::function<void()>& beforeFrame = {});
  // For a loop of its own (the browser's), to be called after each frame: once
  // frames have changed nothing, how long nothing is due (the caret's next
  // blink at the latest; FramePacer::kUntilInput when nothing is due), or nothing
  // when the scene wants its next frame at the display's pace. A loop that
  // rests then calls Rested(), so the next frame's clock counts all of it.
  std::optional<std::int64_t> StillFor(const Scene& scene);
  void Rested() { pacer_.Rested(); }

  // Scripted input, posted as the platform's own mouse and text events.
  void TouchDown(Vec2 pixel) override;
  void TouchMove(Vec2 pixel) override;
  void TouchUp() override;
  void TypeText(const std::string& text) override;
  void PressKey(Key key) override;
  void PressEnter() override;

  // Saves the next frame drawn (drawing it even if nothing changed) to path;
  // the outcome is in ScreenshotError once it is taken.
  void SaveNextFrame(std::string path);
  bool SavePending() const { return !pendingSavePath_.empty(); }

  const FrameTimer& Timer() const { return timer_; }
  // When the first frame was presented; the epoch before it.
  FramePacer::Clock::time_point FirstPresent() const { return firstPresent_; }
  std::int64_t PresentCount() const { return presents_; }
  bool ScreenshotTaken() const { return screenshotTaken_; }
  // Why the screenshot could not be saved, or "".
  const std::string& ScreenshotError() const { return screenshotError_; }
  SdlWindow& Window() { return *window_; }
  SdlAudio& Sound() { return audio_; }
  const SdlTextCache& Texts() const { return *texts_; }
  const SdlTextureStore& Textures() const { return *textures_; }
  // How many pixels the last drawn frame drew again (the whole screen, or the part that changed).
  std::int64_t LastDrawnPixels() const;
  // The last frame run was drawn and presented.
  bool DrewLastFrame() const { return drewThisFrame_; }
  // Draws the frame last drawn again, all of it, without presenting: what the
  // part drawn again must match.
  void RedrawWhole(const Scene& scene);

  // Pictures the drawing itself needs (a white pixel, a disc), whatever the game's art.
  static std::vector<PictureRecipe> BackendPictures();

 private:
  struct SdlSession {
    SdlSession();
    ~SdlSession();
  };
  void HandleWindowEvent(const SDL_Event& event);
  void FollowTextFocus(const Scene& scene);
  bool WantsScreenshot(const Scene& scene) const;
  void TakeScreenshot();
  void PostMouse(std::uint32_t type, Vec2 pixel);
  void PostKey(int scancode, bool shift);
  // The exact place of a posted touch when the event is one of ours.
  std::optional<Vec2> ScriptedPosition(const SDL_Event& event);
  void LoadPictures(std::vector<PictureRecipe> recipes, int workers);
  // How much smaller than designed the screen-sized pictures are painted for a screen.
  static float ScreenFit(ScreenSize screen);
  PictureRecipe Fitted(PictureRecipe recipe) const;
  void FitPicturesToScreen();
  void PaintSomeDeferred();
  ScreenSize OutputSize() const;
  // After frames that changed nothing, sleeps until the next input or the next
  // thing due; false when the scene wants its next frame at the display's pace.
  bool RestWhileStill(const Scene& scene);

  class PaintingAhead;

  SdlOptions options_;
  SdlSession session_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlFonts> fonts_;
  std::unique_ptr<SdlTextureStore> textures_;
  std::unique_ptr<SdlTextCache> texts_;
  std::unique_ptr<SdlScaledCache> scaled_;
  std::unique_ptr<SdlDrawer> drawer_;
  SdlAudio audio_;
  SdlInput input_;
  FramePacer pacer_;
  FrameTimer timer_;
  FramePacer::Clock::time_point firstPresent_{};
  FramePacer::Clock::time_point lastPresent_{};
  std::int64_t presents_ = 0;
  std::uint64_t shownSignature_ = 0;
  bool mustRedraw_ = true;
  bool presentAgain_ = false;
  // Pictures arrived: what uses them is drawn again.
  bool lookAgain_ = false;
  bool drewThisFrame_ = false;
  bool sawEvents_ = false;
  // The scene looked different from the frame before (if only by a fraction of a pixel).
  bool sceneChanged_ = false;
  int stillFrames_ = 0;
  bool caretShown_ = false;
  bool textInputOn_ = false;
  bool closeRequested_ = false;
  bool screenshotTaken_ = false;
  std::string screenshotError_;
  std::string pendingSavePath_;
  std::vector<PictureRecipe> deferred_;
  // The screen-sized recipes as designed, and the fit they were last painted at.
  std::vector<PictureRecipe> screenSized_;
  float screenFit_ = 1;
  Vec2 scriptedAt_;
  // Where each posted touch lies, to the fraction of a pixel: an SDL mouse
  // event holds whole points, and on a screen of several pixels a point the
  // rounding would put a touch on the other side of an edge from where the
  // headless runner has it.
  std::deque<Vec2> scriptedExact_;
};

}  // namespace tt
