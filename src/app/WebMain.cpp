// SPDX-License-Identifier: MIT
// The browser program: the scene in the page's canvas, one frame per browser
// frame, with the browser's storage, share sheet, keyboard and back button.
// The page (platform/web/page/) passes its address's flags as the arguments:
// ?autoplay&seed=S plays whole matches and hands the record to the page
// (&paced at the display's pace, one game frame per browser frame). A page
// served by the game server plays online through the page's own socket.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/AutoplaySession.h"
#include "app/CommandLine.h"
#include "app/GameScene.h"
#include "app/OnlineSeat.h"
#include "app/ResumeKeeper.h"
#include "app/ScreenProbe.h"
#include "app/art/GameArt.h"
#include "app/art/GameSounds.h"
#include "arena/HardTimes.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "online/OnlineSession.h"
#include "online/WebSocketLink.h"
#include "platform/backend/Application.h"
#include "platform/devices/QuitFlag.h"
#include "platform/devices/SeededRandom.h"
#include "platform/devices/StreamLog.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/store/SaveSlot.h"
#include "platform/web/WebDevices.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPreferenceStore.h"
#include "platform/web/WebSpeaker.h"
#include "services/HouseAdService.h"

namespace {

using tt::CommandLine;

class SilentLog : public tt::DiagnosticLog {
 public:
  void Write(std::string_view) override {}
};

// The browser's devices. Autoplay plays against a store in memory, as the
// headless runner does, so a test match never touches the player's record and
// its record matches the runner's.
struct WebServices {
  WebServices(const CommandLine& c, tt::HouseAdService::Clock clock)
      : log(c.logPath.empty() ? std::unique_ptr<tt::DiagnosticLog>(std::make_unique<SilentLog>())
                              : std::make_unique<tt::StreamLog>(stderr)),
        prefs(c.autoplay ? std::unique_ptr<tt::PreferenceStore>(std::make_unique<tt::MemoryPreferenceStore>())
                         : std::make_unique<tt::WebPreferenceStore>("/preferences", *log)),
        keeper(KeptMatch(dynamic_cast<tt::WebPreferenceStore*>(prefs.get()), *log)),
        random(c.seed),
        share(clipboard),
        ads(std::move(clock)) {
    ads.SetOutcome(c.adverts);
  }

  tt::Services All() {
    return {prefs.get(), &random, log.get(), &network, &quit, &web, &share, &ads, nullptr, nullptr, &speech};
  }

  // The match in progress lives in local storage beside the store, copied there
  // after every change as the store's own file is.
  static std::unique_ptr<tt::SaveSlot> KeptMatch(tt::WebPreferenceStore* store, tt::DiagnosticLog& log) {
    if (!store) return nullptr;
    auto slot = std::make_unique<tt::SaveSlot>(tt::ResumeKeeper::SavePathFor(store->Path()), log);
    slot->changed = [store] { store->Mirror(); };
    return slot;
  }

  std::unique_ptr<tt::DiagnosticLog> log;
  std::unique_ptr<tt::PreferenceStore> prefs;
  tt::ResumeKeeper keeper;
  tt::SeededRandom random;
  tt::WebNetwork network;
  tt::QuitFlag quit;
  tt::WebPageOpener web;
  tt::WebClipboard clipboard;
  tt::WebShareSheet share;
  tt::HouseAdService ads;
  tt::WebSpeaker speech;
};

// Everything that lives from the first frame to the last: the browser calls
// the frame function long after main has returned.
struct WebGame {
  CommandLine options;
  std::unique_ptr<WebServices> services;
  std::unique_ptr<tt::SdlBackend> backend;
  std::unique_ptr<tt::Application> app;
  std::unique_ptr<tt::AutoplaySession> session;
  std::ostringstream record;
  tt::AutoplaySession::State state = tt::AutoplaySession::State::Playing;
  bool shown = false;
  bool keyboard = false;
  std::string mirror;
  bool resting = false;  // the main loop is paused (RestWhenStill)
};

WebGame* game = nullptr;

std::int64_t RealMicros() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

// Autoplay on the fixed-step clock runs as fast as the tab allows: as many
// game frames as fit in most of a browser frame, of which the backend shows
// one. Paced, it runs one frame per browser frame, as a player's game does.
void RunAutoplayFrames() {
  constexpr std::int64_t kBudgetMicros = 12000;
  const std::int64_t until = RealMicros() + kBudgetMicros;
  do {
    game->session->BeforeFrame();
    game->app->RunFrame();
    game->state = game->session->AfterFrame();
  } while (game->state == tt::AutoplaySession::State::Playing && !game->options.paced && RealMicros() < until);
  if (game->state == tt::AutoplaySession::State::Playing) return;
  const bool finished = game->state == tt::AutoplaySession::State::Finished;
  game->services->quit.Quit();
  tt::WebPage::Tell(finished ? "autoplayFinished" : "autoplayStalled", game->record.str());
}

// The phone's keyboard is up while a text field has the focus.
void FollowKeyboard() {
  const bool wanted = SDL_IsTextInputActive() == SDL_TRUE;
  if (wanted == game->keyboard) return;
  game->keyboard = wanted;
  tt::WebPage::Tell("keyboard", wanted ? "on" : "off");
}

// The page's list for a screen reader follows the screen whenever it changes.
void FollowMirror() {
  std::string mirror = tt::MirrorScreen(game->app->GetScene());
  if (mirror == game->mirror) return;
  game->mirror = std::move(mirror);
  tt::WebPage::Tell("mirror", game->mirror);
}

// A still screen asks the browser for no frame at all: the loop pauses until
// a touch, a key or a change of the page wakes it (tt_web_wake, from page.js)
// or until the next thing falls due, however far off. Music plays on in the
// browser's audio callbacks meanwhile.
EM_JS(void, tt_wake_after, (double millis), {
  clearTimeout(Module.ttWakeTimer);
  Module.ttWakeTimer = millis >= 0 ? setTimeout(() => Module._tt_web_wake(), millis) : undefined;
});

// A dropped link is tried again on the session's own clock, which the
// scene's timers know nothing of: a resting page looks again this soon.
constexpr std::int64_t kRetryLookMicros = 250000;

bool RetryingLink() {
  const tt::GameObject* manager = game->app->GetScene().FindAny(tt::names::GameManager);
  const tt::OnlineSeat* seat = manager ? manager->GetComponent<tt::OnlineSeat>() : nullptr;
  const tt::online::OnlineSession* session = seat ? seat->Session() : nullptr;
  if (!session || !session->Ticket() || session->Stage() == tt::online::RoomStage::Finished) return false;
  const tt::online::LinkState link = session->Link();
  return link == tt::online::LinkState::Closed || link == tt::online::LinkState::Failed;
}

void RestWhenStill() {
  if (game->session || game->app->Finished()) return;
  std::optional<std::int64_t> rest = game->backend->StillFor(game->app->GetScene());
  if (!rest) return;
  if (RetryingLink()) rest = std::min(*rest, kRetryLookMicros);
  // Beyond what a browser's timer holds (24 days), only input wakes it.
  constexpr std::int64_t kLongestTimerMicros = std::int64_t{2147483647} * 1000;
  emscripten_pause_main_loop();
  game->resting = true;
  game->backend->Rested();
  // Rounded up, so that what falls due is due when the loop wakes.
  tt_wake_after(*rest < kLongestTimerMicros ? static_cast<double>((*rest + 999) / 1000) : -1.0);
}

void Wake() {
  if (!game || !game->backend || !game->resting) return;
  game->resting = false;
  tt_wake_after(-1.0);
  emscripten_resume_main_loop();
}

void Frame() {
  if (game->session) {
    RunAutoplayFrames();
  } else {
    game->app->RunFrame();
  }
  if (!game->shown && game->backend->PresentCount() > 0) {
    game->shown = true;
    tt::WebPage::Tell("firstFrame", game->backend->Window().RendererName());
  }
  FollowKeyboard();
  FollowMirror();
  RestWhenStill();
  if (game->app->Finished()) {
    emscripten_cancel_main_loop();
    tt::WebPage::Tell("ended");
  }
}

void PushKey(SDL_Scancode scancode, bool shift = false) {
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    event.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
    SDL_PushEvent(&event);
  }
}

// The page's own origin, when it is a game server (page.js asks it before the
// program starts), through the page's own socket; autoplay plays the local
// game, as the desktop's runner does.
tt::OnlinePlay PlayAtTheOrigin(const CommandLine& c) {
  tt::OnlinePlay play;
  play.server = c.autoplay ? "" : tt::WebPage::Told("server");
  if (play.server.empty()) return play;
  play.makeLink = [] { return std::make_unique<tt::online::WebSocketLink>(Wake); };
  play.room = tt::WebPage::Told("room");
  play.page = tt::WebPage::Address();
  return play;
}

int Start(const std::vector<std::string>& arguments) {
  const auto parsed = tt::ParseCommandLine(arguments);
  if (const auto* error = std::get_if<tt::CommandLineError>(&parsed)) {
    std::cerr << "tricktable: " << error->message << '\n';
  }
  game = new WebGame;
  if (const auto* c = std::get_if<CommandLine>(&parsed)) game->options = *c;
  const CommandLine& c = game->options;
  tt::HouseAdService::Clock clock = RealMicros;
  if (c.autoplay) clock = [] { return game->app->GetScene().NowMicros(); };
  game->services = std::make_unique<WebServices>(c, std::move(clock));

  // WebGL draws at the device's pixel ratio; SDL's software renderer would not.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_OVERRIDE);
  tt::SdlOptions options;
  const tt::ScreenSize viewport = tt::WebPage::Viewport();
  options.window = {viewport.width, viewport.height, false, "Trick Table"};
  options.log = game->services->log.get();
  options.pictures = tt::art::GamePictures(tt::art::StoredDeckLook(*game->services->prefs));
  options.sounds = tt::art::GameSounds();
  options.fixedStep = c.autoplay && !c.paced;
  try {
    game->backend = std::make_unique<tt::SdlBackend>(std::move(options));
  } catch (const std::exception& e) {
    tt::WebPage::Tell("failed", e.what());
    return 1;
  }
  game->app = std::make_unique<tt::Application>(*game->backend, game->services->All(),
                                                tt::GameSceneKeptBy(game->services->keeper, PlayAtTheOrigin(c)));
  if (c.autoplay) {
    const std::uint64_t seed = c.seed ? *c.seed : game->services->random.Seed();
    game->session = std::make_unique<tt::AutoplaySession>(game->app->GetScene(), *game->backend, seed, c.matches,
                                                          std::cerr, &game->record);
    game->session->KeepWith(game->services->keeper);
  }
  // The browser's own frame rate; the loop outlives main.
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}

}  // namespace

// Called by the page.
extern "C" {

// The browser's back button and the phone's back gesture.
EMSCRIPTEN_KEEPALIVE void tt_web_back() {
  PushKey(SDL_SCANCODE_AC_BACK);
  Wake();
}

// A touch, a key or a change of the page's size arrived: the next browser frame runs the scene.
EMSCRIPTEN_KEEPALIVE void tt_web_wake() { Wake(); }

// Text from the hidden field that raises the phone's keyboard.
EMSCRIPTEN_KEEPALIVE void tt_web_type(const char* text) {
  if (game && game->backend && text) game->backend->TypeText(text);
  Wake();
}

// Keys of that field that are not text: 8 is Backspace, 13 Enter.
EMSCRIPTEN_KEEPALIVE void tt_web_key(int key) {
  if (key == 8) PushKey(SDL_SCANCODE_BACKSPACE);
  if (key == 13) PushKey(SDL_SCANCODE_RETURN);
  if (key == 9 || key == -9) PushKey(SDL_SCANCODE_TAB, key < 0);
  if (key == 38) PushKey(SDL_SCANCODE_UP);
  if (key == 40) PushKey(SDL_SCANCODE_DOWN);
  Wake();
}

// The screen reader's list: a control pressed, a card played.
EMSCRIPTEN_KEEPALIVE void tt_web_press(const char* control) {
  if (game && game->app) tt::PressFromMirror(game->app->GetScene(), control);
  Wake();
}
EMSCRIPTEN_KEEPALIVE void tt_web_play(const char* card) {
  if (game && game->app) tt::PlayFromMirror(game->app->GetScene(), card);
  Wake();
}

// Where the controls and playable cards are, for the page's tests (see ScreenProbe.h).
EMSCRIPTEN_KEEPALIVE const char* tt_web_probe() {
  static std::string probe;
  probe = game && game->app ? tt::ProbeScreen(game->app->GetScene()) : "{}";
  return probe.c_str();
}

// Every reachable control's rectangle and every text's size (see ProbeLayout).
EMSCRIPTEN_KEEPALIVE const char* tt_web_layout() {
  static std::string layout;
  layout = game && game->app ? tt::ProbeLayout(game->app->GetScene()) : "{}";
  return layout.c_str();
}

// How long Hard takes to decide in this tab: the desktop benchmark's seeded
// decisions (bench/HardBench.cpp), timed by the browser's clock on the page's
// own thread, as JSON for bench/web/hard.js. The game's frames wait meanwhile.
EMSCRIPTEN_KEEPALIVE const char* tt_web_hard_times(int matches) {
  static char figures[160];
  const double start = emscripten_get_now();
  const tt::arena::DecisionTimes hard = tt::arena::TimeHardDecisions(matches, emscripten_get_now);
  std::snprintf(figures, sizeof figures,
                R"({"decisions": %zu, "median_ms": %.3f, "p99_ms": %.3f, "max_ms": %.3f, "seconds": %.1f})",
                hard.times.size(), hard.Percentile(0.5), hard.Percentile(0.99), hard.Percentile(1.0),
                (emscripten_get_now() - start) / 1000);
  return figures;
}

}  // extern "C"

int main(int argc, char** argv) {
  try {
    return Start(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    tt::WebPage::Tell("failed", e.what());
    return 1;
  }
}
