// SPDX-License-Identifier: MIT
#include "platform/scene/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/scene/Animation.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TouchArea.h"

namespace tt {

// Runs a tree of objects frame by frame and decides when their components are created, started,
// stepped and removed. NewObject makes an object, Reparent places it and OnActiveChanged works out
// who is active and runs the creation calls; first-frame calls and frame steps follow inside
// Frame. Several lists hold raw component pointers, so Destroy only queues, and
// CarryOutDestructions clears those lists before the table deletes anything.
std::int64_t SceneNowMicros(const Scene& scene) { return scene.NowMicros(); }
std::int64_t SceneFrame(const Scene& scene) { return scene.FrameCount(); }
std::uint64_t SceneEndOfFrameEpoch(const Scene& scene) { return scene.EndOfFrameEpoch(); }
void SceneNoteWait(Scene& scene, Sequence::Handle sequence) { scene.NoteWait(sequence); }

void Scene::NoteWait(Sequence::Handle sequence) { scheduler_.NoteWait(sequence); }

// ui_ is the last member, so makeUi receives a scene whose other members already exist. No objects
// are built until Load.
Scene::Scene(Services services, Builder builder, const UiMaker& makeUi)
    : services_(services), builder_(std::move(builder)), ui_(makeUi(*this)) {}

Scene::~Scene() { Clear(); }

void Scene::Load() {
  // While this is set, OnAttached and OnActiveChanged hold back the creation calls, so the first
  // OnCreate already finds the whole scene built.
  loading_ = true;
  builder_(*this);
  loading_ = false;
  // Gathered into a list of its own, because an OnCreate may make objects and so grow Objects()
  // during the walk.
  std::vector<GameObject*> active;
  for (GameObject* o : table_.Objects()) {
    if (o->activeInHierarchy_) active.push_back(o);
  }
  CreateComponents(active);
}

// The object is stored but is not yet in the tree and not active; callers do both. Objects and
// components draw their serials from one counter.
GameObject& Scene::NewObject(std::string name) {
  std::unique_ptr<GameObject> made(new GameObject(*this, std::move(name)));
  GameObject& o = *made;
  o.slot_ = table_.Store(std::move(made));
  o.serial_ = nextSerial_++;
  return o;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  GameObject& o = NewObject(std::move(name));
  Reparent(o, parent);
  OnActiveChanged(o);
  return o;
}

// Skips OnActiveChanged, and RefreshActive also refuses an object with template_ set, so switching
// a template on leaves it inactive.
GameObject& Scene::CreateTemplate(std::string name) {
  GameObject& o = NewObject(std::move(name));
  o.template_ = true;
  table_.Roots().push_back(&o);
  return o;
}

GameObject& Scene::CopyTree(const GameObject& original, GameObject* parent) {
  GameObject& copy = NewObject(original.name_);
  copy.tag_ = original.tag_;
  copy.activeSelf_ = original.activeSelf_;
  copy.localPosition_ = original.localPosition_;
  copy.localRotation_ = original.localRotation_;
  copy.localScale_ = original.localScale_;
  Reparent(copy, parent);
  // The copy is still inactive here, so attaching a clone gives it a serial and queues its
  // first-frame call but does not run OnCreate.
  for (const auto& c : original.components_) copy.Attach(c->Clone());
  for (const GameObject* child : original.children_) CopyTree(*child, &copy);
  return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                               GameObject* parent) {
  // Built detached from the hierarchy, so that nothing in it is created before
  // the whole copy exists.
  GameObject& copy = CopyTree(original, nullptr);
  copy.template_ = false;
  Reparent(copy, parent);
  // These are world values, so they are set once the parent is known. The scale stays the
  // original's local one.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  OnActiveChanged(copy);
  return copy;
}

// Leaves the local placement as it is, so the world place follows the new parent. Active flags are
// not refreshed either; callers run OnActiveChanged afterwards. Given the parent it already has,
// the object moves to the end: A, B, C becomes B, C, A.
void Scene::Reparent(GameObject& object, GameObject* parent) {
  object.ForgetPose();
  auto& from = object.parent_ ? object.parent_->children_ : table_.Roots();
  auto at = std::find(from.begin(), from.end(), &object);
  // A newly made object is in no list yet: its null parent_ leads to the roots, where it is not
  // found.
  if (at != from.end()) from.erase(at);
  object.parent_ = parent;
  (parent ? parent->children_ : table_.Roots()).push_back(&object);
}

// The object stays active and findable for the rest of the frame. The flag keeps a second call
// from queueing it again.
void Scene::Destroy(GameObject& object) {
  if (object.destroyQueued_ || object.dead_) return;
  object.destroyQueued_ = true;
  destroyQueue_.push_back(HandleOf(object));
}

GameObject* Scene::Find(std::string_view name) const { return table_.Find(name); }
GameObject* Scene::FindWithTag(std::string_view tag) const { return table_.FindWithTag(tag); }
std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const { return table_.FindAllWithTag(tag); }
GameObject* Scene::FindAny(std::string_view name) const { return table_.FindAny(name); }

GameObject& Scene::Require(std::string_view name) const {
  GameObject* o = Find(name);
  if (!o) throw std::logic_error("no active scene object named \"" + std::string(name) + "\"");
  return *o;
}

GameObject& Scene::RequireAny(std::string_view name) const {
  GameObject* o = FindAny(name);
  if (!o) throw std::logic_error("no scene object named \"" + std::string(name) + "\"");
  return *o;
}

GameObject* Scene::TouchRayTest(Vec2 worldPoint) const {
  if (ui_->Covers(camera_.WorldToScreen(worldPoint))) return nullptr;
  GameObject* best = nullptr;
  int bestOrder = 0;
  for (GameObject* o : table_.Objects()) {
    if (!o->activeInHierarchy_ || o->dead_) continue;
    const auto* area = o->GetComponent<TouchArea>();
    if (!area || !area->Enabled() || !area->Contains(worldPoint)) continue;
    const auto* sprite = o->GetComponent<Sprite>();
    const int order = sprite ? sprite->drawingOrder : 0;
    // Without the test for no best yet, a first hit with a negative order would lose to the
    // starting 0. With orders 2, 5, 5 the third object wins.
    if (!best || order >= bestOrder) {  // later creation wins a tie, as it is drawn later
      best = o;
      bestOrder = order;
    }
  }
  return best;
}

void Scene::RefreshActive(GameObject& object, std::vector<GameObject*>& becameActive,
                          std::vector<GameObject*>& becameInactive) {
  const bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
  const bool now = parentActive && object.activeSelf_ && !object.template_ && !object.dead_;
  // A child's state depends on its parent only through this flag, so when it is unchanged the
  // whole subtree can be skipped. Switching on a child of an inactive parent ends here; the child
  // goes active later, with the parent.
  if (now == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = now;
  if (now) {
    becameActive.push_back(&object);
    startScanNeeded_ = true;
  } else {
    becameInactive.push_back(&object);
  }
  for (GameObject* child : object.children_) RefreshActive(*child, becameActive, becameInactive);
}

void Scene::OnActiveChanged(GameObject& object) {
  const bool wasActive = object.activeInHierarchy_;
  std::vector<GameObject*> becameActive;
  std::vector<GameObject*> becameInactive;
  RefreshActive(object, becameActive, becameInactive);
  // The flags of the whole subtree are settled by now, so one pass cancels all its sequences,
  // before any component hears of the change.
  if (wasActive && !object.activeInHierarchy_) CancelInactiveSequences();
  for (GameObject* o : becameInactive) TellDeactivated(*o);
  if (!loading_) CreateComponents(becameActive);
}

// What a component holds outside the scene (a sound source's clip on the
// mixer) would otherwise outlive its object's part in the scene.
void Scene::TellDeactivated(GameObject& object) {
  for (const auto& c : object.components_) {
    // OnCreate runs once per component, but this call may come at each switch-off. A component not
    // yet created is left out.
    if (c->created_) c->OnDeactivated();
  }
}

void Scene::OnAttached(Component& component) {
  // Serials rise in attach order, which is the order that frame steps keep.
  component.serial_ = nextSerial_++;
  pendingStart_.push_back(&component);
  startScanNeeded_ = true;
  if (!loading_ && component.object_->activeInHierarchy_) {
    // Set before the call, so that an activation pass set off from inside OnCreate does not create
    // the component a second time.
    component.created_ = true;
    component.OnCreate();
  }
}

void Scene::CreateComponents(const std::vector<GameObject*>& objects) {
  for (GameObject* o : objects) {
    // Indexed, with the size read anew each time, because OnCreate may attach components and move
    // the vector's storage.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      // An OnCreate may switch its own object off. The remaining components are then created when
      // the object next becomes active.
      if (!o->activeInHierarchy_) break;
      Component& c = *o->components_[i];
      if (c.created_) continue;
      c.created_ = true;
      c.OnCreate();
    }
  }
}

void Scene::RegisterAnimation(Animation& animation) { animations_.emplace_back(&animation); }

void Scene::StartSequence(Component& owner, Sequence sequence) {
  // Release hands over the coroutine, so from here it must either be destroyed, as before the
  // throw, or go to the scheduler.
  Sequence::Handle h = sequence.Release();
  if (!h) return;
  if (!owner.object_->activeInHierarchy_ || owner.destroyed_) {
    h.destroy();
    throw std::logic_error("a sequence was started on inactive \"" + owner.object_->name_ + "\"");
  }
  auto& p = h.promise();
  p.scene = this;
  p.owner = &owner;
  scheduler_.Start(h);
}

std::size_t Scene::PendingSequenceCount() const { return scheduler_.PendingCount(); }

std::int64_t Scene::NextWorkMicros() const {
  // With the clock at 5,000,000 and the earliest wait due at 5,250,000, the answer is 5,250,000 if
  // none of these hold and 5,000,000 if even one does.
  if (scheduler_.HasFrameWait() || startScanNeeded_ || !destroyQueue_.empty() || reloadRequested_ ||
      AnimationPlaying()) {
    return nowMicros_;
  }
  return scheduler_.NextDueMicros();
}

// A clip moves its object on every frame, even one whose first frame looks
// like the last (a fade that starts where the object already is).
bool Scene::AnimationPlaying() const {
  return std::any_of(animations_.begin(), animations_.end(), [](const Ref<Animation>& ref) {
    const Animation* a = ref.Get();
    return a && a->IsPlaying() && a->Enabled() && a->Object().ActiveInHierarchy();
  });
}

void Scene::CancelInactiveSequences() {
  scheduler_.Cancel([](const Component& c) { return c.destroyed_ || !c.object_->activeInHierarchy_; });
}

SequenceScheduler::Clock Scene::SchedulerClock() const { return {nowMicros_, frame_, endOfFrameEpoch_}; }

void Scene::RunFirstFrameCalls() {
  if (!startScanNeeded_) return;
  // Cleared before the loop, so that a component attached or enabled by an OnFirstFrame raises it
  // again for the next frame.
  startScanNeeded_ = false;
  // Components attached during the loop lie beyond this count and wait a frame.
  const std::size_t count = pendingStart_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = pendingStart_[i];
    // Components skipped for being disabled, inactive or not yet created stay in the list for a
    // later scan.
    if (c->destroyed_ || c->started_ || !c->created_ || !c->enabled_) continue;
    if (!c->object_->activeInHierarchy_) continue;
    c->started_ = true;
    c->OnFirstFrame();
    justStarted_.push_back(c);
  }
  std::erase_if(pendingStart_, [](Component* c) { return c->started_ || c->destroyed_; });
  JoinFrameSteps();
}

// Only started components can have a frame step; they join in creation order.
void Scene::JoinFrameSteps() {
  if (justStarted_.empty()) return;
  const auto createdEarlier = [](const Component* a, const Component* b) { return a->serial_ < b->serial_; };
  const std::size_t before = frameSteps_.size();
  frameSteps_.insert(frameSteps_.end(), justStarted_.begin(), justStarted_.end());
  justStarted_.clear();
  // Both parts are already sorted by serial, so a merge is needed only when the first new one is
  // older than the last old one. Joining 5, 12 to 3, 7, 9 merges to 3, 5, 7, 9, 12; joining 10, 12
  // needs nothing.
  if (before > 0 && createdEarlier(frameSteps_[before], frameSteps_[before - 1])) {
    std::inplace_merge(frameSteps_.begin(), frameSteps_.begin() + static_cast<std::ptrdiff_t>(before),
                       frameSteps_.end(), createdEarlier);
  }
}

void Scene::RunFrameSteps() {
  const std::size_t count = frameSteps_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = frameSteps_[i];
    if (!c->started_ || !c->enabled_ || c->destroyed_ || !c->object_->activeInHierarchy_) continue;
    c->OnFrame();
    // Read after the call, so a component gets at least one OnFrame before it is dropped. The
    // erasing waits until the loop ends, as it would shift the indices.
    if (c->noFrameStep_) frameStepsToPrune_ = true;
  }
  if (!frameStepsToPrune_) return;
  frameStepsToPrune_ = false;
  std::erase_if(frameSteps_, [](Component* c) { return c->noFrameStep_; });
}

void Scene::AdvanceAnimations() {
  // A clip registered while another advances gets its first step in the next frame.
  const std::size_t count = animations_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animation* a = animations_[i].Get();
    if (a && a->Enabled() && a->Object().ActiveInHierarchy()) a->Advance(deltaMicros_);
  }
}

void Scene::MarkDead(GameObject& object, std::vector<GameObject*>& dead) {
  // Told while the object still counts as active. One that is already inactive was told when it
  // was switched off.
  if (object.activeInHierarchy_) TellDeactivated(object);
  object.dead_ = true;
  object.activeInHierarchy_ = false;
  for (auto& c : object.components_) c->destroyed_ = true;
  dead.push_back(&object);
  for (GameObject* child : object.children_) MarkDead(*child, dead);
}

void Scene::CarryOutDestructions() {
  if (destroyQueue_.empty()) return;
  std::vector<GameObject*> dead;
  // The queue is taken out whole, so a Destroy called from OnDeactivated goes into a fresh queue
  // for the next frame and does not disturb this loop.
  for (const ObjectRef& ref : std::exchange(destroyQueue_, {})) {
    GameObject* o = ref.Get();
    // With a parent and then its child queued, marking the parent marks both and the child is
    // skipped here. No object enters dead twice, which would free its slot twice.
    if (!o || o->dead_) continue;
    auto& siblings = o->parent_ ? o->parent_->children_ : table_.Roots();
    siblings.erase(std::find(siblings.begin(), siblings.end(), o));
    MarkDead(*o, dead);
  }
  // From here to RemoveDead the tests read flags inside the dead components, so these must still
  // exist; the table deletes them last.
  CancelInactiveSequences();
  scheduler_.Sweep();
  std::erase_if(frameSteps_, [](Component* c) { return c->destroyed_; });
  std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
  std::erase_if(animations_, [](const Ref<Animation>& a) { return !a.Get(); });
  table_.RemoveDead(dead);
}

void Scene::Clear() {
  // Components are told first, while the scene still stands; then everything that points at them
  // is dropped, and the table goes last. The clock, the frame count and the serials run on, also
  // across a reload.
  for (GameObject* o : table_.Objects()) {
    if (o->activeInHierarchy_) TellDeactivated(*o);
  }
  scheduler_.Clear();
  ui_->Reset();
  frameSteps_.clear();
  justStarted_.clear();
  pendingStart_.clear();
  animations_.clear();
  destroyQueue_.clear();
  table_.Clear();
}

void Scene::SetScreen(ScreenSize screen) {
  input_.screen = screen;
  camera_.SetScreen(screen);
}

void Scene::Frame(const InputFrame& input, std::int64_t deltaMicros,
                  const std::function<void()>& draw) {
  input_ = input;
  camera_.SetScreen(input.screen);
  ++frame_;
  deltaMicros_ = deltaMicros;
  // The clock moves before any component runs, so the whole frame sees one time.
  nowMicros_ += deltaMicros;
  ui_->HandleInput(input_);
  RunFirstFrameCalls();
  RunFrameSteps();
  scheduler_.Resume(SchedulerClock(), false);
  AdvanceAnimations();
  if (draw) draw();
  // Raised between the two Resume calls, so the second gets a clock with a newer epoch at the same
  // time and frame.
  ++endOfFrameEpoch_;
  scheduler_.Resume(SchedulerClock(), true);
  CarryOutDestructions();
  // Needed even after the sweep inside CarryOutDestructions, which returns early when nothing was
  // queued.
  scheduler_.Sweep();
  // Reloading waits until here because Clear deletes every object, and no component's frame call
  // is still running. The flag drops first, so a request made during Load holds for the next
  // frame.
  if (reloadRequested_) {
    reloadRequested_ = false;
    Clear();
    Load();
  }
}

}  // namespace tt
