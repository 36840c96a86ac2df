// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <limits>
#include <utility>

#include "platform/backend/Application.h"
#include "platform/backend/SceneSignature.h"
#include "platform/compat/Threads.h"
#include "platform/paint/PictureWorkshop.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlDrawer.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlGlyphSource.h"
#include "platform/sdl/SdlScaledCache.h"
#include "platform/sdl/SdlScreenshot.h"
#include "platform/sdl/SdlTextCache.h"
#include "platform/sdl/SdlTextureStore.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiSystem.h"

namespace tt {

namespace {
constexpr std::int64_t kCaretBlinkMicros = 500000;
constexpr int kStillFramesBeforeRest = 2;
}  // namespace

SdlBackend::SdlSession::SdlSession() {
#ifdef __GLIBC__
  // The pictures are painted on every core at start-up; with an allocation
  // arena per painting thread, each would keep what it freed, several MB more
  // at the peak than two shared arenas.
  mallopt(M_ARENA_MAX, 2);
  // A picture's or a sound's buffer, once let go, goes back to the system:
  // glibc would otherwise raise this threshold to the largest block freed and
  // keep later ones of that size in the arena after they are freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  SDL_SetMainReady();
  if (SDL_Init(SDL_INIT_EVENTS) != 0) throw SdlError::FromSdl("cannot start SDL");
}

SdlBackend::SdlSession::~SdlSession() { SDL_Quit(); }

// The first screen's pictures, painted on other threads while this one makes
// the window: neither waits for the other. Without threads they are painted
// here, before the window.
class SdlBackend::PaintingAhead {
 public:
  PaintingAhead(std::vector<PictureRecipe> recipes, SdlFonts& fonts)
      : recipes_(std::move(recipes)), fonts_(fonts) {
    if (kHaveThreads) {
      thread_.emplace([this] { Paint(); });
    } else {
      Paint();
    }
  }
  // Waits for the painting; throws what it threw.
  void UploadTo(SdlTextureStore& textures) {
    thread_.reset();
    if (error_) std::rethrow_exception(error_);
    for (const auto& [recipe, argb] : painted_) {
      textures.Add(recipe->name, recipe->PixelWidth(), recipe->PixelHeight(), recipe->slice, argb);
    }
  }

 private:
  void Paint() {
    try {
      SdlGlyphSource glyphs(fonts_);
      PictureWorkshop(&glyphs).PaintAll(recipes_, [this](const PictureRecipe& r, const std::vector<std::uint32_t>& argb) {
        painted_.emplace_back(&r, argb);
      });
    } catch (...) {
      error_ = std::current_exception();
    }
  }

  std::vector<PictureRecipe> recipes_;
  SdlFonts& fonts_;
  std::vector<std::pair<const PictureRecipe*, std::vector<std::uint32_t>>> painted_;
  std::exception_ptr error_;
  std::optional<JoiningThread> thread_;
};

SdlBackend::SdlBackend(SdlOptions options)
    : options_(std::move(options)), fonts_(std::make_unique<SdlFonts>()), audio_(options_.log) {
  // The window's own size until it is made; should the screen be another
  // size, the pictures are painted again for it after the first frame.
  screenFit_ = options_.window.fullscreen ? 1 : ScreenFit({options_.window.width, options_.window.height});
  std::vector<PictureRecipe> pictures = BackendPictures();
  for (PictureRecipe& r : options_.pictures) {
    if (r.fitsScreen) screenSized_.push_back(r);
    (r.deferred ? deferred_ : pictures).push_back(Fitted(std::move(r)));
  }
  options_.pictures.clear();
  PaintingAhead ahead(std::move(pictures), *fonts_);
  window_ = std::make_unique<SdlWindow>(options_.window);
  SDL_Renderer* renderer = window_->Renderer();
  textures_ = std::make_unique<SdlTextureStore>(renderer, options_.log);
  texts_ = std::make_unique<SdlTextCache>(renderer, *fonts_);
  if (window_->RendererName() == "software") {
    scaled_ = std::make_unique<SdlScaledCache>(renderer, SdlScaledCache::BudgetFor(window_->OutputSize()));
  }
  drawer_ = std::make_unique<SdlDrawer>(renderer, *textures_, *texts_, scaled_.get(), scaled_ != nullptr);
  ahead.UploadTo(*textures_);
  FitPicturesToScreen();
  audio_.Open(std::move(options_.sounds));
}

SdlBackend::~SdlBackend() {
  if (textInputOn_) SDL_StopTextInput();
}

std::vector<PictureRecipe> SdlBackend::BackendPictures() {
  return {
      {SdlDrawer::kWhite, 4, 4, 0, [](Painter& p) { p.FillRect({0, 0, 4, 4}, Color{1, 1, 1, 1}); }},
      {SdlDrawer::kDisc, 64, 64, 0, [](Painter& p) { p.FillCircle({32, 32}, 31, Color{1, 1, 1, 1}, 1.5f); }},
  };
}

void SdlBackend::LoadPictures(std::vector<PictureRecipe> recipes, int workers) {
  SdlGlyphSource glyphs(*fonts_);
  PictureWorkshop workshop(&glyphs, workers);
  workshop.PaintAll(recipes, [this](const PictureRecipe& recipe, const std::vector<std::uint32_t>& argb) {
    textures_->Add(recipe.name, recipe.PixelWidth(), recipe.PixelHeight(), recipe.slice, argb);
  });
}

// In sixteenths, so that a window dragged a few pixels larger paints nothing again.
float SdlBackend::ScreenFit(ScreenSize screen) {
  constexpr float kSteps = 16;
  if (screen.height <= 0) return 1;
  const float fit = std::ceil(static_cast<float>(screen.height) * kSteps / PictureRecipe::kDesignHeight) / kSteps;
  return std::min(1.0f, fit);
}

PictureRecipe SdlBackend::Fitted(PictureRecipe recipe) const {
  if (recipe.fitsScreen) recipe.scale *= screenFit_;
  return recipe;
}

// A window that grew (or shrank) has its screen-sized pictures painted again
// for its new size, a few a frame; the old ones are drawn until then.
void SdlBackend::FitPicturesToScreen() {
  const float fit = ScreenFit(OutputSize());
  if (fit == screenFit_) return;
  screenFit_ = fit;
  deferred_.erase(std::remove_if(deferred_.begin(), deferred_.end(),
                                 [](const PictureRecipe& r) { return r.fitsScreen; }),
                  deferred_.end());
  for (PictureRecipe r : screenSized_) {
    r.deferred = true;
    deferred_.push_back(Fitted(std::move(r)));
  }
}

void SdlBackend::Repaint(std::vector<PictureRecipe> recipes) {
  auto named = [&recipes](const PictureRecipe& old) {
    return std::any_of(recipes.begin(), recipes.end(), [&old](const PictureRecipe& r) { return r.name == old.name; });
  };
  deferred_.erase(std::remove_if(deferred_.begin(), deferred_.end(), named), deferred_.end());
  for (PictureRecipe& r : recipes) {
    if (r.fitsScreen) {
      std::replace_if(screenSized_.begin(), screenSized_.end(),
                      [&r](const PictureRecipe& old) { return old.name == r.name; }, r);
    }
    r.deferred = true;
    deferred_.push_back(Fitted(std::move(r)));
  }
}

void SdlBackend::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      // The software renderer's frame is still in memory: it only has to be shown again.
      (drawer_->KeepsFrame() ? presentAgain_ : mustRedraw_) = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      window_->Watch().Measure();
      FitPicturesToScreen();
      if (scaled_) scaled_->SetBudget(SdlScaledCache::BudgetFor(OutputSize()));
      mustRedraw_ = true;
      break;
    default:
      break;
  }
}

// A few deferred pictures a frame once the window is up, each batch painted on
// a few threads while this thread waits (so the fonts are never used by two at
// once). A few at a time keep both a frame's pause and the painting's memory
// small. The sounds are made after them, so the two never add up.
void SdlBackend::PaintSomeDeferred() {
  constexpr std::size_t kPerFrame = 4;
  if (presents_ == 0) return;
  if (deferred_.empty()) {
    audio_.StartMaking();
    return;
  }
  const std::size_t count = std::min(kPerFrame, deferred_.size());
  std::vector<PictureRecipe> batch(std::make_move_iterator(deferred_.begin()),
                                   std::make_move_iterator(deferred_.begin() + static_cast<std::ptrdiff_t>(count)));
  deferred_.erase(deferred_.begin(), deferred_.begin() + static_cast<std::ptrdiff_t>(count));
  // Copies made from a picture painted again would show the old one.
  const bool replaces = std::any_of(batch.begin(), batch.end(),
                                    [this](const PictureRecipe& r) { return textures_->Painted(r.name) != nullptr; });
  LoadPictures(std::move(batch), static_cast<int>(kPerFrame));
  if (replaces && scaled_) scaled_->Clear();
  lookAgain_ = true;
}

ScreenSize SdlBackend::Screen() const { return OutputSize(); }

// What the display server says the window is, where SDL's idea of it may be
// larger (full screen that nothing granted): the drawing then fills the part
// of SDL's frame that the window shows.
ScreenSize SdlBackend::OutputSize() const {
  ScreenSize sdl = window_->OutputSize();
  const Vec2 perPoint = window_->PixelsPerPoint();
  sdl.pointScale = perPoint.y * options_.pointScale;
  const std::optional<ScreenSize> real = window_->Watch().Size();
  if (!real) return sdl;
  return {std::clamp(static_cast<int>(static_cast<float>(real->width) * perPoint.x + 0.5f), 1, sdl.width),
          std::clamp(static_cast<int>(static_cast<float>(real->height) * perPoint.y + 0.5f), 1, sdl.height),
          sdl.pointScale};
}

InputFrame SdlBackend::PollInput() {
  drewThisFrame_ = false;
  PaintSomeDeferred();
  audio_.Update();
  const ScreenSize output = OutputSize();
  const Vec2 pixelsPerPoint = window_->PixelsPerPoint();
  SDL_Event event;
  sawEvents_ = false;
  while (SDL_PollEvent(&event)) {
    sawEvents_ = true;
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) closeRequested_ = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event);
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) mustRedraw_ = true;
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) {
      window_->ToggleFullscreen();
      mustRedraw_ = true;
    }
    input_.Handle(event, pixelsPerPoint, output, ScriptedPosition(event));
  }
  // A window destroyed from outside is closed like any other.
  if (window_->Watch().Gone()) closeRequested_ = true;
  return input_.Sample(OutputSize());
}

std::int64_t SdlBackend::FrameDeltaMicros() {
  const std::int64_t real = pacer_.Delta();
  return options_.fixedStep ? FramePacer::kFrameMicros : real;
}

void SdlBackend::PostMouse(std::uint32_t type, Vec2 pixel) {
  const Vec2 perPoint = window_->PixelsPerPoint();
  const int x = static_cast<int>(pixel.x / perPoint.x + 0.5f);
  const int y = static_cast<int>(pixel.y / perPoint.y + 0.5f);
  SDL_Event event{};
  event.type = type;
  scriptedExact_.push_back(pixel);
  if (type == SDL_MOUSEMOTION) {
    event.motion.which = SdlInput::ScriptedMouse;
    event.motion.windowID = window_->Id();
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.which = SdlInput::ScriptedMouse;
    event.button.windowID = window_->Id();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
  }
  SDL_PushEvent(&event);
}

std::optional<Vec2> SdlBackend::ScriptedPosition(const SDL_Event& event) {
  const bool mouse =
      event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
  const std::uint32_t which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
  if (!mouse || which != SdlInput::ScriptedMouse || scriptedExact_.empty()) return std::nullopt;
  const Vec2 exact = scriptedExact_.front();
  scriptedExact_.pop_front();
  return exact;
}

void SdlBackend::TouchDown(Vec2 pixel) {
  scriptedAt_ = pixel;
  PostMouse(SDL_MOUSEBUTTONDOWN, pixel);
}

void SdlBackend::TouchMove(Vec2 pixel) {
  scriptedAt_ = pixel;
  PostMouse(SDL_MOUSEMOTION, pixel);
}

void SdlBackend::TouchUp() { PostMouse(SDL_MOUSEBUTTONUP, scriptedAt_); }

void SdlBackend::PostKey(int scancode, bool shift) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = window_->Id();
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
  event.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
  SDL_PushEvent(&event);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

void SdlBackend::PressKey(Key key) {
  const SdlInput::KeyCode code = SdlInput::CodeOf(key);
  PostKey(code.scancode, code.shift);
}

void SdlBackend::PressEnter() { PostKey(SDL_SCANCODE_RETURN, false); }

void SdlBackend::TypeText(const std::string& text) {
  // A text event holds a few bytes; longer text goes in pieces, never splitting a character.
  constexpr std::size_t room = sizeof(SDL_TextInputEvent::text) - 1;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = std::min(text.size(), at + room);
    while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = window_->Id();
    text.copy(event.text.text, end - at, at);
    SDL_PushEvent(&event);
    at = end;
  }
}

void SdlBackend::SaveNextFrame(std::string path) {
  pendingSavePath_ = std::move(path);
  mustRedraw_ = true;
}

// The platform's text input (and an on-screen keyboard where there is one) is on
// only while a field has the focus.
void SdlBackend::FollowTextFocus(const Scene& scene) {
  const bool wanted = Ui(scene).Focused() != nullptr;
  if (wanted == textInputOn_) return;
  textInputOn_ = wanted;
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

bool SdlBackend::WantsScreenshot(const Scene& scene) const {
  return !options_.screenshotPath.empty() && !screenshotTaken_ && scene.Now() >= options_.screenshotAtSeconds;
}

void SdlBackend::TakeScreenshot() {
  screenshotTaken_ = true;
  screenshotError_ = SaveScreenshot(window_->Renderer(), options_.screenshotPath);
  closeRequested_ = true;
}

void SdlBackend::Draw(Scene& scene) {
  FollowTextFocus(scene);
  const bool caretOn = textInputOn_ && (scene.NowMicros() / kCaretBlinkMicros) % 2 == 0;
  const std::uint64_t signature = SceneSignature(scene) * 2 + (caretOn ? 1 : 0);
  const bool screenshot = WantsScreenshot(scene);
  if (!mustRedraw_ && !lookAgain_ && signature == shownSignature_ && !screenshot) {
    if (std::exchange(presentAgain_, false) && presents_ > 0) SDL_RenderPresent(window_->Renderer());
    return;
  }
  // A blink of the caret is all that changed: the screen is as still as before,
  // and the loop may go back to rest at once.
  if (mustRedraw_ || lookAgain_ || screenshot || signature / 2 != shownSignature_ / 2) sceneChanged_ = true;
  // On the fixed-step clock the game runs faster than a display: show at most
  // a display's worth of its frames, and every frame that is to be saved.
  const auto now = FramePacer::Clock::now();
  if (options_.fixedStep && !options_.everyFrame && !screenshot && pendingSavePath_.empty() && presents_ > 0 &&
      now - lastPresent_ < std::chrono::microseconds(FramePacer::kFrameMicros)) {
    return;
  }
  lastPresent_ = now;
  caretShown_ = caretOn;
  drawer_->Draw(scene, caretOn, mustRedraw_);
  // Read back before presenting: afterwards the back buffer's content is undefined.
  if (screenshot) TakeScreenshot();
  if (!pendingSavePath_.empty()) {
    const std::string error = SaveScreenshot(window_->Renderer(), std::exchange(pendingSavePath_, {}));
    if (!error.empty() && screenshotError_.empty()) screenshotError_ = error;
  }
  shownSignature_ = signature;
  mustRedraw_ = false;
  // Copies due in a draw or two more are made even if nothing moves meanwhile.
  lookAgain_ = scaled_ && scaled_->CopiesDue();
  // A change that left every pixel as it was (or pictures that nothing shows yet) is not presented.
  if (drawer_->DrawnPixels() == 0 && presents_ > 0) {
    if (std::exchange(presentAgain_, false)) SDL_RenderPresent(window_->Renderer());
    return;
  }
  presentAgain_ = false;
  // Shown only now, so its first picture is the first thing it shows.
  if (presents_ == 0) window_->Show();
  // The software renderer draws into the window's pixels: only the parts drawn again need showing.
  if (drawer_->KeepsFrame() && presents_ > 0) {
    window_->ShowParts(drawer_->DrawnParts());
  } else {
    SDL_RenderPresent(window_->Renderer());
  }
  if (presents_++ == 0) firstPresent_ = FramePacer::Clock::now();
  drewThisFrame_ = true;
}

std::int64_t SdlBackend::LastDrawnPixels() const { return drawer_->DrawnPixels(); }

void SdlBackend::RedrawWhole(const Scene& scene) { drawer_->DrawAgain(scene, caretShown_); }

void SdlBackend::Run(Application& app, const std::function<void()>& beforeFrame) {
  while (!app.Finished()) {
    if (beforeFrame) beforeFrame();
    timer_.Begin();
    app.RunFrame();
    timer_.End(drewThisFrame_);
    // With vsync a presented frame has already waited for the display, and this returns
    // at once; without it (or when nothing was drawn) it keeps the loop to 60 a second.
    if (!options_.fixedStep && !RestWhileStill(app.GetScene())) pacer_.Wait();
  }
}

std::optional<std::int64_t> SdlBackend::StillFor(const Scene& scene) {
  const bool still = !std::exchange(sceneChanged_, false) && !sawEvents_ && !mustRedraw_ && deferred_.empty() &&
                     pendingSavePath_.empty() && !audio_.MakingHere();
  stillFrames_ = still ? stillFrames_ + 1 : 0;
  if (stillFrames_ < kStillFramesBeforeRest) return std::nullopt;
  if (!options_.screenshotPath.empty() && !screenshotTaken_) return std::nullopt;
  const std::int64_t now = scene.NowMicros();
  const std::int64_t next = scene.NextWorkMicros();
  if (next <= now) return std::nullopt;
  // Nothing changes a still screen but input and the waits that fall due
  // (a condition waited on is tested every frame, so none rests): with none
  // due it rests until input. A blinking caret wakes it from one blink to the next.
  std::int64_t rest = next == std::numeric_limits<std::int64_t>::max() ? FramePacer::kUntilInput : next - now;
  if (textInputOn_) rest = std::min(rest, kCaretBlinkMicros - now % kCaretBlinkMicros);
  if (rest <= FramePacer::kFrameMicros) return std::nullopt;
  return rest;
}

bool SdlBackend::RestWhileStill(const Scene& scene) {
  const std::optional<std::int64_t> rest = StillFor(scene);
  if (!rest) return false;
  pacer_.Rest(*rest, window_->Watch().DisplayFd());
  return true;
}

}  // namespace tt
