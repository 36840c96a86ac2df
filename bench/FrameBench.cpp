// SPDX-License-Identifier: MIT
// The cost of the frame function itself: components with a trivial frame step,
// and many timed sequences that are merely waiting.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/Application.h"
#include "platform/fakes/RecordingDevices.h"
#include "platform/headless/HeadlessBackend.h"

namespace tt {
namespace {

class Stepper : public ComponentOf<Stepper> {
 public:
  int steps = 0;

 protected:
  // DoNotOptimize keeps the increment from being optimised away, so the step stays trivial but
  // real.
  void OnFrame() override { benchmark::DoNotOptimize(++steps); }
};

// Has no OnFrame of its own, unlike Stepper.
class Idle : public ComponentOf<Idle> {};

class Sleeper : public ComponentOf<Sleeper> {
 public:
  Sequence Sleep() { co_await WaitSeconds(1e6); }
  Sequence Watch() {
    // Nothing here lowers steps from 0, so the condition is tested and stays false. It reads
    // through this, so the component must outlive the sequence.
    auto never = Until([this] { return steps < 0; });
    co_await never;
  }
  int steps = 0;
};

// app is built from devices and backend; declared last, it is destroyed before them.
struct Rig {
  RecordingDevices devices;
  HeadlessBackend backend;
  std::unique_ptr<Application> app;

  explicit Rig(Scene::Builder builder) {
    app = std::make_unique<Application>(backend, devices.All(), std::move(builder));
    // One frame runs here, outside the timed loop.
    app->RunFrame();
  }
};

// 10 objects with 6 Steppers and 1 Idle each: 10 * 7 = 70 components.
void BuildSeventyComponents(Scene& scene) {
  for (int i = 0; i < 10; ++i) {
    auto& o = scene.CreateObject("Object");
    for (int k = 0; k < 6; ++k) o.AddComponent<Stepper>();
    o.AddComponent<Idle>();
  }
}

void FrameWithSeventyComponents(benchmark::State& state) {
  Rig rig(BuildSeventyComponents);
  for (auto _ : state) rig.app->RunFrame();
}
BENCHMARK(FrameWithSeventyComponents);

void FramePendingSequences(benchmark::State& state, bool conditions) {
  Sleeper* sleeper = nullptr;
  // The builder must have run by the time Rig is constructed, because sleeper is dereferenced
  // straight after.
  Rig rig([&](Scene& scene) { sleeper = &scene.CreateObject("Sleeper").AddComponent<Sleeper>(); });
  for (int i = 0; i < 300; ++i) sleeper->StartSequence(conditions ? sleeper->Watch() : sleeper->Sleep());
  for (auto _ : state) rig.app->RunFrame();
  // Read after the timed loop: fewer than 300 would mean some waits had ended.
  state.counters["pending"] = static_cast<double>(rig.app->GetScene().PendingSequenceCount());
}
BENCHMARK_CAPTURE(FramePendingSequences, waiting_seconds, false);
BENCHMARK_CAPTURE(FramePendingSequences, waiting_conditions, true);

}  // namespace
}  // namespace tt

BENCHMARK_MAIN();
