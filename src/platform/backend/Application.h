// SPDX-License-Identifier: MIT
#pragma once
// Runs the scene's frames on a backend until the window closes or the game quits.
#include <cstdint>
#include <functional>

#include "platform/backend/Backend.h"
#include "platform/devices/Services.h"
#include "platform/scene/Scene.h"

namespace tt {

class Application {
 public:
  // services.audio and services.pictures are replaced by the backend's own.
  Application(Backend& backend, Services services, Scene::Builder builder);

  Scene& GetScene() { return scene_; }
  Backend& GetBackend() { return backend_; }
  void RunFrame();
  bool Finished() const;
  // Runs frames until finished or until keepGoing says stop; returns the frames run.
  std::int64_t Run(const std::function<bool()>& keepGoing = {});

 private:
  static Services WithAudio(Services services, Backend& backend);
  Backend& backend_;
  Scene scene_;
};

}  // namespace tt
