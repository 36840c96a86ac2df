// SPDX-License-Identifier: MIT
#pragma once
// The one scene: owns every object, runs the frame, the timed sequences, the
// interface and reloads. The frame, in order: sample input (and let the
// interface take its presses); first-frame calls; frame steps in creation
// order; due sequences; animation clips; draw; end-of-frame sequences;
// destructions; a requested reload.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices/Services.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/ObjectTable.h"
#include "platform/scene/Sequence.h"
#include "platform/scene/SequenceScheduler.h"
#include "platform/scene/UiHooks.h"

namespace tt {

class Animation;

class Scene {
 public:
  using Builder = std::function<void(Scene&)>;
  using UiMaker = std::function<std::unique_ptr<UiHooks>(Scene&)>;

  Scene(Services services, Builder builder, const UiMaker& makeUi);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Builds the scene from its description and runs the on-creation calls.
  void Load();

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A template is never active and never found; copies of it are.
  GameObject& CreateTemplate(std::string name);
  GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                          GameObject* parent);
  void Destroy(GameObject& object);

  // The find functions see only objects active in the hierarchy.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // Throws when no active object has the name: for wiring that must not fail.
  GameObject& Require(std::string_view name) const;
  // Also switched-off objects (never a template or a part of one): the active
  // one when there is one, else the first made. For panels that hide by
  // switching off, and for wiring a scene before it is switched on.
  GameObject* FindAny(std::string_view name) const;
  GameObject& RequireAny(std::string_view name) const;

  // The point query over enabled touch areas; the top-drawn wins, and a point
  // under a shown interface element finds nothing.
  GameObject* TouchRayTest(Vec2 worldPoint) const;

  std::int64_t NowMicros() const { return nowMicros_; }
  double Now() const { return static_cast<double>(nowMicros_) / 1e6; }
  float DeltaSeconds() const { return static_cast<float>(deltaMicros_) / 1e6f; }
  std::int64_t FrameCount() const { return frame_; }
  std::uint64_t EndOfFrameEpoch() const { return endOfFrameEpoch_; }

  const InputFrame& Input() const { return input_; }
  const Camera& MainCamera() const { return camera_; }
  Camera& MainCamera() { return camera_; }
  ScreenSize Screen() const { return input_.screen; }
  Services& Device() { return services_; }
  bool DeviceQuitRequested() const { return services_.app->QuitRequested(); }
  // The interface handed in at construction; UiSystem.h's Ui() gives its full type.
  UiHooks& Interface() { return *ui_; }
  const UiHooks& Interface() const { return *ui_; }
  GameObject* SelectedControl() const { return ui_->Selected(); }

  void RequestReload() { reloadRequested_ = true; }
  // The screen before the first frame, so that what is made at load sees the
  // real one; from then on each frame's input brings it.
  void SetScreen(ScreenSize screen);

  // One frame; draw is called at the drawing step.
  void Frame(const InputFrame& input, std::int64_t deltaMicros, const std::function<void()>& draw);

  // Roots and all objects in creation order, for the backends and tests.
  const std::vector<GameObject*>& Roots() const { return table_.Roots(); }
  const std::vector<GameObject*>& Objects() const { return table_.Objects(); }
  std::size_t PendingSequenceCount() const;
  // The game time at which, without input, the scene next has work: now when
  // the next frame has some (a frame wait, a first-frame call, a destruction,
  // an animation clip playing),
  // else when the earliest seconds-wait falls due, or never (the largest time).
  // Frame steps, waits on a condition and end-of-frame waits are taken to
  // follow input and the scene's own changes, so a backend that saw neither
  // may rest until then.
  std::int64_t NextWorkMicros() const;

  // Framework internals.
  ObjectRef HandleOf(const GameObject& object) const { return table_.Handle(object.slot_); }
  void StartSequence(Component& owner, Sequence sequence);
  void OnActiveChanged(GameObject& object);
  void Reparent(GameObject& object, GameObject* parent);
  void OnAttached(Component& component);
  void RegisterAnimation(Animation& animation);
  void NoteWait(Sequence::Handle sequence);
  // Something may now be due its first-frame call: a component was attached or
  // enabled, or an object became active.
  void NoteStartable() { startScanNeeded_ = true; }

 private:
  GameObject& NewObject(std::string name);
  GameObject& CopyTree(const GameObject& original, GameObject* parent);
  void RefreshActive(GameObject& object, std::vector<GameObject*>& becameActive,
                     std::vector<GameObject*>& becameInactive);
  static void TellDeactivated(GameObject& object);
  void CreateComponents(const std::vector<GameObject*>& objects);
  void CancelInactiveSequences();
  SequenceScheduler::Clock SchedulerClock() const;
  void RunFirstFrameCalls();
  void JoinFrameSteps();
  void RunFrameSteps();
  void AdvanceAnimations();
  bool AnimationPlaying() const;
  void CarryOutDestructions();
  void MarkDead(GameObject& object, std::vector<GameObject*>& dead);
  void Clear();

  Services services_;
  Builder builder_;
  ObjectTable table_;
  // Started components that may have a frame step, in creation order; those
  // found to have none are pruned.
  std::vector<Component*> frameSteps_;
  std::vector<Component*> justStarted_;
  std::vector<Component*> pendingStart_;
  std::vector<Ref<Animation>> animations_;
  SequenceScheduler scheduler_;
  std::vector<ObjectRef> destroyQueue_;
  std::uint64_t nextSerial_ = 1;
  std::int64_t nowMicros_ = 0;
  std::int64_t deltaMicros_ = 0;
  std::int64_t frame_ = 0;
  std::uint64_t endOfFrameEpoch_ = 0;
  bool loading_ = false;
  bool reloadRequested_ = false;
  bool startScanNeeded_ = false;
  bool frameStepsToPrune_ = false;
  InputFrame input_;
  Camera camera_;
  std::unique_ptr<UiHooks> ui_;
};

}  // namespace tt
