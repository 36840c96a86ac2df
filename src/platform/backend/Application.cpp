// SPDX-License-Identifier: MIT
#include "platform/backend/Application.h"

#include <memory>

#include "platform/ui/UiSystem.h"

namespace tt {

// Services arrives by value, so the caller's own copy keeps its audio and pictures.
Services Application::WithAudio(Services services, Backend& backend) {
  services.audio = &backend.Audio();
  services.pictures = &backend.Pictures();
  return services;
}

static std::unique_ptr<UiHooks> MakeUi(Scene& scene) { return std::make_unique<UiSystem>(scene); }

Application::Application(Backend& backend, Services services, Scene::Builder builder)
    : backend_(backend), scene_(WithAudio(services, backend), std::move(builder), MakeUi) {
  // The size must be set before Load, so that whatever loading creates can already lay itself out
  // for the real screen.
  scene_.SetScreen(backend_.Screen());
  scene_.Load();
}

void Application::RunFrame() {
  const InputFrame input = backend_.PollInput();
  const std::int64_t delta = backend_.FrameDeltaMicros();
  // Drawing is handed over as a callback, leaving its place within the frame to the scene.
  scene_.Frame(input, delta, [this] { backend_.Draw(scene_); });
}

bool Application::Finished() const {
  return backend_.CloseRequested() || scene_.DeviceQuitRequested();
}

std::int64_t Application::Run(const std::function<bool()>& keepGoing) {
  std::int64_t frames = 0;
  // Finished is checked first, so a run that is already over returns 0 without calling keepGoing.
  while (!Finished() && (!keepGoing || keepGoing())) {
    RunFrame();
    ++frames;
  }
  return frames;
}

}  // namespace tt
