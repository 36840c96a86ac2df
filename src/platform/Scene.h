#pragma once
// The one scene: owns every object, runs the frame, the timed sequences, the
// interface and reloads. The frame, in order: sample input (and let the
// interface take its presses); first-frame calls; frame steps in creation
// order; due sequences; animation clips; draw; end-of-frame sequences;
// destructions; a requested reload.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ObjectRef.h"
#include "platform/Sequence.h"
#include "platform/Services.h"
#include "platform/UiSystem.h"

namespace tt {

class Animation;

class Scene {
 public:
  using Builder = std::function<void(Scene&)>;

  Scene(Services services, Builder builder);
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
  ScreenSize Screen() const { return input_.screen; }
  Services& Device() { return services_; }
  bool DeviceQuitRequested() const { return services_.app->QuitRequested(); }
  UiSystem& Ui() { return ui_; }
  const UiSystem& Ui() const { return ui_; }
  GameObject* SelectedControl() const { return ui_.Selected(); }

  void RequestReload() { reloadRequested_ = true; }
  // The screen before the first frame, so that what is made at load sees the
  // real one; from then on each frame's input brings it.
  void SetScreen(ScreenSize screen);

  // One frame; draw is called at the drawing step.
  void Frame(const InputFrame& input, std::int64_t deltaMicros, const std::function<void()>& draw);

  // Roots and all objects in creation order, for the backends and tests.
  const std::vector<GameObject*>& Roots() const { return roots_; }
  const std::vector<GameObject*>& Objects() const { return objects_; }
  std::size_t PendingSequenceCount() const;
  // The game time at which, without input, the scene next has work: now when
  // the next frame has some (a frame wait, a first-frame call, a destruction),
  // else when the earliest seconds-wait falls due, or never (the largest time).
  // Frame steps, waits on a condition and end-of-frame waits are taken to
  // follow input and the scene's own changes, so a backend that saw neither
  // may rest until then.
  std::int64_t NextWorkMicros() const;
  // True while any interface element or frame step has changed what is shown.
  std::uint64_t ChangeCounter() const { return changeCounter_; }
  void MarkChanged() { ++changeCounter_; }

  // Framework internals.
  ObjectRef HandleOf(const GameObject& object) const {
    return ObjectRef(&slots_, object.slot_, slots_[object.slot_].generation);
  }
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
  // A waiting sequence with its start serial at hand, so that ordering the
  // queues never has to look into the sequences themselves.
  struct Filed {
    std::uint64_t serial;
    Sequence::Handle sequence;
  };
  struct TimedWait {
    std::int64_t dueMicros;
    Filed filed;
  };

  GameObject& NewObject(std::string name);
  GameObject& CopyTree(const GameObject& original, GameObject* parent);
  void RefreshActive(GameObject& object, std::vector<GameObject*>& becameActive,
                     std::vector<GameObject*>& becameInactive);
  static void TellDeactivated(GameObject& object);
  void CreateComponents(const std::vector<GameObject*>& objects);
  void CancelInactiveSequences();
  void RunFirstFrameCalls();
  void JoinFrameSteps();
  void RunFrameSteps();
  void ResumeSequences(bool endOfFrame);
  void TakeDueTimedWaits();
  void ResumeInStartOrder(std::vector<Filed>& polled, bool endOfFrame);
  void File(Filed filed);
  void FileTimed(TimedWait wait);
  void FilePolled(Filed filed);
  void ResumeOne(Sequence::Handle sequence, std::exception_ptr& error);
  void Retire(Sequence::Handle sequence);
  void SweepSequences();
  void AdvanceAnimations();
  void CarryOutDestructions();
  void MarkDead(GameObject& object, std::vector<GameObject*>& dead);
  void FreeSlot(std::uint32_t slot);
  void Clear();

  Services services_;
  Builder builder_;
  // Slot 0 is never used, so a zero handle is null; owned_ runs beside slots_.
  ObjectSlots slots_;
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<GameObject*> objects_;
  std::vector<GameObject*> roots_;
  // Started components that may have a frame step, in creation order; those
  // found to have none are pruned.
  std::vector<Component*> frameSteps_;
  std::vector<Component*> justStarted_;
  std::vector<Component*> pendingStart_;
  std::vector<Ref<Animation>> animations_;
  // Every live sequence, in no order; each knows its place for an O(1) removal.
  std::vector<Sequence::Handle> sequences_;
  // Where the waiting sequences are filed: seconds-waits by due time then start
  // order, so that a frame looks only at the due ones; frame and
  // condition waits polled every frame; end-of-frame waits for their own pass.
  std::vector<TimedWait> timed_;
  // Most seconds-waits are filed in due order (the same wait started frame
  // after frame), so they queue up here from timedRunStart_ on, cheaper than
  // the heap; only one that would jump the queue goes to the heap.
  std::vector<TimedWait> timedRun_;
  std::size_t timedRunStart_ = 0;
  std::vector<Filed> polled_;
  std::vector<Filed> endOfFrame_;
  // The candidates of the pass in progress taken out of their queues: what
  // waits during it is filed afresh and looked at from the next pass on.
  std::vector<Filed> dueTimed_;
  std::vector<Filed> candidates_;
  std::vector<ObjectRef> destroyQueue_;
  std::uint64_t nextSerial_ = 1;
  std::int64_t nowMicros_ = 0;
  std::int64_t deltaMicros_ = 0;
  std::int64_t frame_ = 0;
  std::uint64_t endOfFrameEpoch_ = 0;
  std::uint64_t changeCounter_ = 0;
  bool loading_ = false;
  bool reloadRequested_ = false;
  bool startScanNeeded_ = false;
  bool frameStepsToPrune_ = false;
  bool sweepNeeded_ = false;
  bool polledOutOfOrder_ = false;
  InputFrame input_;
  Camera camera_;
  UiSystem ui_;
};

}  // namespace tt
