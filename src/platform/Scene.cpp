/*
 * Runs the scene: it owns the objects and steps their components, sequences and animations once
 * per frame. Objects live in numbered slots, and the other lists hold plain pointers or handles to
 * them, so removal is put off until the frame's walks are over. A sequence that waits is filed in
 * a queue by the kind of its wait, and a later pass takes it out, resumes it and lets it file
 * itself again. One rising serial number is shared by objects, components and sequences, and it
 * decides the order in which they run. Stopping a sequence just marks it; a sweep between passes
 * destroys it.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/Animation.h"
#include "platform/Sprite.h"
#include "platform/TouchArea.h"

namespace tt {

std::int64_t SceneNowMicros(const Scene& scene) { return scene.NowMicros(); }
std::int64_t SceneFrame(const Scene& scene) { return scene.FrameCount(); }
std::uint64_t SceneEndOfFrameEpoch(const Scene& scene) { return scene.EndOfFrameEpoch(); }
void SceneNoteWait(Scene& scene, Sequence::Handle sequence) { scene.NoteWait(sequence); }

namespace {

// The heap's order puts the earliest due, and among equals the earliest started, on top.
template <class TimedWait>
bool DueLater(const TimedWait& a, const TimedWait& b) {
  return a.dueMicros != b.dueMicros ? a.dueMicros > b.dueMicros : a.filed.serial > b.filed.serial;
}

template <class Filed>
bool StartedEarlier(const Filed& a, const Filed& b) {
  return a.serial < b.serial;
}

// Filed waits are often in order already, so a linear check comes first and may spare the sort.
template <class Filed>
void SortByStart(std::vector<Filed>& filed) {
  if (!std::is_sorted(filed.begin(), filed.end(), StartedEarlier<Filed>)) {
    std::sort(filed.begin(), filed.end(), StartedEarlier<Filed>);
  }
}

bool Ready(const WaitState& w, const Scene& scene, bool endOfFrame) {
  if (w.kind == WaitKind::EndOfFrame) return endOfFrame && w.endOfFrameEpoch < scene.EndOfFrameEpoch();
  // A wait is not met in the frame it began: one stamped with frame 7 is first looked at in frame
  // 8, even if its time has come or its condition holds.
  if (endOfFrame || scene.FrameCount() <= w.frame) return false;
  switch (w.kind) {
    case WaitKind::Seconds: return scene.NowMicros() >= w.dueMicros;
    case WaitKind::Frame: return true;
    case WaitKind::Until: return w.check(w.checkContext);
    default: return false;
  }
}

}  // namespace

void Scene::NoteWait(Sequence::Handle sequence) { File({sequence.promise().serial, sequence}); }

void Scene::FilePolled(Filed filed) {
  // Just notes the disorder; ResumeSequences sorts before its next walk, because sorting here
  // could reorder the list while it is being walked.
  if (!polled_.empty() && filed.serial < polled_.back().serial) polledOutOfOrder_ = true;
  polled_.push_back(filed);
}

void Scene::FileTimed(TimedWait wait) {
  // With waits due at 100 and 200 in the run, one due at 300 is appended, while one due at 150
  // goes to the heap. This keeps the run sorted, so its front is its earliest.
  if (timedRunStart_ == timedRun_.size() || !DueLater(timedRun_.back(), wait)) {
    timedRun_.push_back(wait);
    return;
  }
  timed_.push_back(wait);
  std::push_heap(timed_.begin(), timed_.end(), DueLater<TimedWait>);
}

void Scene::File(Filed filed) {
  const WaitState& wait = filed.sequence.promise().wait;
  switch (wait.kind) {
    case WaitKind::Seconds: FileTimed({wait.dueMicros, filed}); break;
    case WaitKind::Frame:
    case WaitKind::Until: FilePolled(filed); break;
    case WaitKind::EndOfFrame: endOfFrame_.push_back(filed); break;
    case WaitKind::None: break;
  }
}

Scene::Scene(Services services, Builder builder)
    : services_(services), builder_(std::move(builder)), ui_(*this) {
  slots_.emplace_back();
  owned_.emplace_back();
}

Scene::~Scene() { Clear(); }

void Scene::Load() {
  // While loading_ is set, attaching a component or activating an object runs no OnCreate. The
  // builder can therefore finish the whole scene before any component looks at it.
  loading_ = true;
  builder_(*this);
  loading_ = false;
  // A separate list, because OnCreate may make new objects and so grow objects_ during the walk.
  std::vector<GameObject*> active;
  for (GameObject* o : objects_) {
    if (o->activeInHierarchy_) active.push_back(o);
  }
  CreateComponents(active);
  MarkChanged();
}

// Reuses a freed slot if there is one, but appends to objects_ all the same, so that list stays in
// creation order whatever the slot number. The caller still has to put the object among the roots
// or under a parent.
GameObject& Scene::NewObject(std::string name) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
    owned_.emplace_back();
  }
  owned_[slot].reset(new GameObject(*this, std::move(name)));
  GameObject& o = *owned_[slot];
  slots_[slot].object = &o;
  o.slot_ = slot;
  o.serial_ = nextSerial_++;
  objects_.push_back(&o);
  return o;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  GameObject& o = NewObject(std::move(name));
  Reparent(o, parent);
  OnActiveChanged(o);
  return o;
}

GameObject& Scene::CreateTemplate(std::string name) {
  GameObject& o = NewObject(std::move(name));
  // RefreshActive treats a template as inactive, and its children with it, so their components are
  // not created or started.
  o.template_ = true;
  roots_.push_back(&o);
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
  // The pose is set before OnActiveChanged, so that OnCreate in the copy already finds it in
  // place.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  OnActiveChanged(copy);
  return copy;
}

// Moves the object to the end of its new parent's children, or of the roots when parent is null. A
// new object is in neither list yet, which is why a failed search is fine. Activity is not worked
// out here; CreateObject and Instantiate call OnActiveChanged afterwards.
void Scene::Reparent(GameObject& object, GameObject* parent) {
  object.ForgetPose();
  auto& from = object.parent_ ? object.parent_->children_ : roots_;
  auto at = std::find(from.begin(), from.end(), &object);
  if (at != from.end()) from.erase(at);
  object.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&object);
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyQueued_ || object.dead_) return;
  object.destroyQueued_ = true;
  // The object stays active and can still be found until CarryOutDestructions runs at the end of
  // the frame.
  destroyQueue_.push_back(HandleOf(object));
}

GameObject* Scene::Find(std::string_view name) const {
  for (GameObject* o : objects_) {
    if (o->activeInHierarchy_ && !o->dead_ && o->name_ == name) return o;
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (GameObject* o : objects_) {
    if (o->activeInHierarchy_ && !o->dead_ && o->tag_ == tag) return o;
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (GameObject* o : objects_) {
    if (o->activeInHierarchy_ && !o->dead_ && o->tag_ == tag) found.push_back(o);
  }
  return found;
}

GameObject& Scene::Require(std::string_view name) const {
  GameObject* o = Find(name);
  if (!o) throw std::logic_error("no active scene object named \"" + std::string(name) + "\"");
  return *o;
}

GameObject* Scene::TouchRayTest(Vec2 worldPoint) const {
  if (ui_.HitTest(camera_.WorldToScreen(worldPoint))) return nullptr;
  GameObject* best = nullptr;
  int bestOrder = 0;
  for (GameObject* o : objects_) {
    if (!o->activeInHierarchy_ || o->dead_) continue;
    const auto* area = o->GetComponent<TouchArea>();
    if (!area || !area->Enabled() || !area->Contains(worldPoint)) continue;
    const auto* sprite = o->GetComponent<Sprite>();
    // An object without a sprite counts as order 0. Among areas with orders 2, 5 and 5, the later
    // created of the two fives is found.
    const int order = sprite ? sprite->drawingOrder : 0;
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
  // The children depend on this object through activeInHierarchy_ alone, so if that has not
  // changed, nothing below it needs a visit.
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

// Brings the whole subtree's flags up to date before any component is called, so the callbacks see
// a settled hierarchy. Sequences are stopped first, then components are told of the deactivation,
// and newly active ones are created last.
void Scene::OnActiveChanged(GameObject& object) {
  const bool wasActive = object.activeInHierarchy_;
  std::vector<GameObject*> becameActive;
  std::vector<GameObject*> becameInactive;
  RefreshActive(object, becameActive, becameInactive);
  MarkChanged();
  if (wasActive && !object.activeInHierarchy_) CancelInactiveSequences();
  for (GameObject* o : becameInactive) TellDeactivated(*o);
  if (!loading_) CreateComponents(becameActive);
}

// What a component holds outside the scene (a sound source's clip on the
// mixer) would otherwise outlive its object's part in the scene.
void Scene::TellDeactivated(GameObject& object) {
  for (const auto& c : object.components_) {
    if (c->created_) c->OnDeactivated();
  }
}

void Scene::OnAttached(Component& component) {
  component.serial_ = nextSerial_++;
  pendingStart_.push_back(&component);
  startScanNeeded_ = true;
  if (!loading_ && component.object_->activeInHierarchy_) {
    // Set before the call, so that a CreateComponents pass set off from inside OnCreate does not
    // create the component twice.
    component.created_ = true;
    component.OnCreate();
  }
}

void Scene::CreateComponents(const std::vector<GameObject*>& objects) {
  for (GameObject* o : objects) {
    // Indexed, with the size read anew, because OnCreate may attach more components to the same
    // object. If it deactivates the object, the rest stay uncreated until the object is active
    // again.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      if (!o->activeInHierarchy_) break;
      Component& c = *o->components_[i];
      if (c.created_) continue;
      c.created_ = true;
      c.OnCreate();
    }
  }
}

void Scene::RegisterAnimation(Animation& animation) { animations_.emplace_back(&animation); }

// Takes over the coroutine and runs it at once, up to its first wait, inside the caller. An
// exception from that first stretch reaches the caller. On an inactive or destroyed owner the
// coroutine is destroyed before the throw, so it does not leak.
void Scene::StartSequence(Component& owner, Sequence sequence) {
  Sequence::Handle h = sequence.Release();
  if (!h) return;
  if (!owner.object_->activeInHierarchy_ || owner.destroyed_) {
    h.destroy();
    throw std::logic_error("a sequence was started on inactive \"" + owner.object_->name_ + "\"");
  }
  auto& p = h.promise();
  p.scene = this;
  p.owner = &owner;
  p.serial = nextSerial_++;
  p.index = sequences_.size();
  // Must be listed before it is resumed: it may finish straight away, and Retire then looks it up
  // by its index.
  sequences_.push_back(h);
  std::exception_ptr error;
  ResumeOne(h, error);
  if (error) std::rethrow_exception(error);
}

std::size_t Scene::PendingSequenceCount() const {
  return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(), [](auto h) {
    return !h.promise().done && !h.promise().cancelled;
  }));
}

std::int64_t Scene::NextWorkMicros() const {
  const bool frameWait = std::any_of(polled_.begin(), polled_.end(), [](const Filed& f) {
    return f.sequence.promise().wait.kind == WaitKind::Frame;
  });
  if (frameWait || startScanNeeded_ || !destroyQueue_.empty() || reloadRequested_) {
    return nowMicros_;
  }
  // The front of the run and the top of the heap are each the earliest of their kind, so comparing
  // the two is enough: 900 and 700 give 700.
  std::int64_t due = std::numeric_limits<std::int64_t>::max();
  if (timedRunStart_ < timedRun_.size()) due = timedRun_[timedRunStart_].dueMicros;
  if (!timed_.empty()) due = std::min(due, timed_.front().dueMicros);
  return due;
}

void Scene::ResumeOne(Sequence::Handle sequence, std::exception_ptr& error) {
  auto& p = sequence.promise();
  // Cleared before resuming, since the sequence sets and files its next wait while it runs.
  p.wait.kind = WaitKind::None;
  sequence.resume();
  // Taken out before Retire destroys the promise that holds it. The first error of a pass is kept;
  // later ones do not replace it.
  if (p.error && !error) error = std::exchange(p.error, nullptr);
  if (p.done) Retire(sequence);
}

// A finished sequence is in no queue, so it can go at once.
void Scene::Retire(Sequence::Handle sequence) {
  const std::size_t at = sequence.promise().index;
  Sequence::Handle last = sequences_.back();
  // The last sequence fills the gap: if number 1 of four finishes, number 3 moves to place 1. If
  // the finished one is itself the last, it is written over itself and popped.
  sequences_[at] = last;
  last.promise().index = at;
  sequences_.pop_back();
  sequence.destroy();
}

// Marks and destroys nothing, because the call may come from a sequence that is running right now
// and has just deactivated its own owner.
void Scene::CancelInactiveSequences() {
  for (auto h : sequences_) {
    auto& p = h.promise();
    if (p.done || p.cancelled) continue;
    if (p.owner->destroyed_ || !p.owner->object_->activeInHierarchy_) {
      p.cancelled = true;
      sweepNeeded_ = true;
    }
  }
}

void Scene::ResumeSequences(bool endOfFrame) {
  // The end-of-frame pass shares the merged walk and must find no seconds-waits here. A pass cut
  // short by a throwing condition also leaves its list behind after filing the rest of it back,
  // and resuming from both would use a handle twice.
  dueTimed_.clear();
  if (endOfFrame) {
    if (endOfFrame_.empty()) return;
    candidates_.clear();
    // Taken out by swapping, so that a sequence waiting for the end of frame again during this
    // pass lands in the emptied queue.
    candidates_.swap(endOfFrame_);
    SortByStart(candidates_);
    ResumeInStartOrder(candidates_, true);
    // Whatever was not ready waits for the next end of frame with the rest.
    for (const Filed& f : candidates_) File(f);
    candidates_.clear();
  } else {
    TakeDueTimedWaits();
    // The flag is reset before the walk, so that waits filed during it can raise it for the next
    // pass.
    if (std::exchange(polledOutOfOrder_, false)) SortByStart(polled_);
    if (polled_.empty() && dueTimed_.empty()) return;
    ResumeInStartOrder(polled_, false);
  }
  SweepSequences();
}

void Scene::TakeDueTimedWaits() {
  while (timedRunStart_ < timedRun_.size() && timedRun_[timedRunStart_].dueMicros <= nowMicros_) {
    dueTimed_.push_back(timedRun_[timedRunStart_++].filed);
  }
  if (timedRunStart_ == timedRun_.size()) {
    timedRun_.clear();
    timedRunStart_ = 0;
  } else if (timedRunStart_ > timedRun_.size() / 2) {
    timedRun_.erase(timedRun_.begin(), timedRun_.begin() + static_cast<std::ptrdiff_t>(timedRunStart_));
    timedRunStart_ = 0;
  }
  while (!timed_.empty() && timed_.front().dueMicros <= nowMicros_) {
    std::pop_heap(timed_.begin(), timed_.end(), DueLater<TimedWait>);
    dueTimed_.push_back(timed_.back().filed);
    timed_.pop_back();
  }
  // Due waits resume by start, not by due time: if serial 9 was due at 100 and serial 4 at 200,
  // and both are now due, 4 goes first.
  SortByStart(dueTimed_);
}

// Walks the due seconds-waits and the polled list merged by start order. A
// condition is tested at its own turn, so one resumed earlier in the pass can
// make it true. What is not ready stays in the list, closed up in place; what
// waits anew during the pass is appended after the part walked, for next time.
void Scene::ResumeInStartOrder(std::vector<Filed>& polled, bool endOfFrame) {
  std::exception_ptr error;
  // Fixed before the walk, as resumed sequences may append to this same list.
  const std::size_t count = polled.size();
  std::size_t timed = 0;
  std::size_t next = 0;
  std::size_t kept = 0;
  try {
    while (timed < dueTimed_.size() || next < count) {
      // Takes the lower serial of the two fronts: timed 3 and 8 with polled 5 resume as 3, 5, 8.
      const bool takeTimed =
          next == count || (timed < dueTimed_.size() && dueTimed_[timed].serial < polled[next].serial);
      // A copy, not a reference, because resuming can append to polled and move its storage.
      const Filed filed = takeTimed ? dueTimed_[timed] : polled[next];
      const auto& p = filed.sequence.promise();
      // The cancelled mark is tested first, so the condition of a stopped sequence is not called
      // any more.
      const bool ready = !p.cancelled && Ready(p.wait, *this, endOfFrame);
      // Moves on only after Ready has returned. If a condition throws, its sequence still counts
      // as not looked at and is tested again in the next pass.
      ++(takeTimed ? timed : next);
      if (ready) {
        ResumeOne(filed.sequence, error);
      } else if (p.cancelled) {
        continue;
      } else if (takeTimed) {
        // The time has come but the wait began in this very frame, so it goes back to be taken
        // next frame.
        File(filed);
      } else {
        polled[kept++] = filed;
      }
    }
  } catch (...) {
    // A condition threw: what was not looked at yet keeps waiting.
    for (; timed < dueTimed_.size(); ++timed) File(dueTimed_[timed]);
    polled.erase(polled.begin() + static_cast<std::ptrdiff_t>(kept),
                 polled.begin() + static_cast<std::ptrdiff_t>(next));
    throw;
  }
  // With count 4, kept 1 and two waits appended during the pass, entries 1 to 3 go and three
  // remain. The appended ones may be out of order, which FilePolled has noted.
  polled.erase(polled.begin() + static_cast<std::ptrdiff_t>(kept),
               polled.begin() + static_cast<std::ptrdiff_t>(count));
  dueTimed_.clear();
  // Thrown only now, so that one failing sequence does not keep the others from their turn.
  if (error) std::rethrow_exception(error);
}

// Sequences stopped with their object leave the queues and the list here, never
// while a pass is walking them.
void Scene::SweepSequences() {
  if (!sweepNeeded_) return;
  sweepNeeded_ = false;
  const auto stopped = [](Sequence::Handle h) { return h.promise().cancelled; };
  const auto stoppedFiled = [&](const Filed& f) { return stopped(f.sequence); };
  const auto stoppedTimed = [&](const TimedWait& t) { return stopped(t.filed.sequence); };
  // Entries already taken from the run may refer to sequences that have since been destroyed, so
  // they must go before the test below reads their promises.
  timedRun_.erase(timedRun_.begin(), timedRun_.begin() + static_cast<std::ptrdiff_t>(timedRunStart_));
  timedRunStart_ = 0;
  std::erase_if(timedRun_, stoppedTimed);
  std::erase_if(timed_, stoppedTimed);
  std::make_heap(timed_.begin(), timed_.end(), DueLater<TimedWait>);
  std::erase_if(polled_, stoppedFiled);
  std::erase_if(endOfFrame_, stoppedFiled);
  // Comes after the queues are cleared, because their tests read the mark inside the coroutine,
  // which is gone once destroyed.
  std::erase_if(sequences_, [&](Sequence::Handle h) {
    if (!stopped(h)) return false;
    h.destroy();
    return true;
  });
  // The removal closed gaps, so the places that Retire relies on are numbered afresh.
  for (std::size_t i = 0; i < sequences_.size(); ++i) sequences_[i].promise().index = i;
}

void Scene::RunFirstFrameCalls() {
  if (!startScanNeeded_) return;
  // Cleared before the calls, so that a component attached or enabled by one of them asks for
  // another scan. Those attached now lie beyond count and wait for the next frame.
  startScanNeeded_ = false;
  const std::size_t count = pendingStart_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = pendingStart_[i];
    if (c->destroyed_ || c->started_ || !c->created_ || !c->enabled_) continue;
    if (!c->object_->activeInHierarchy_) continue;
    c->started_ = true;
    c->OnFirstFrame();
    justStarted_.push_back(c);
  }
  // Components that are disabled, not yet created or on an inactive object stay pending.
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
  // Both parts are sorted, so a merge is needed just when the first newcomer is older than the
  // last veteran: 1, 4, 9 joined by 6, 12 needs one, joined by 10 it does not.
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
    if (c->noFrameStep_) frameStepsToPrune_ = true;
  }
  if (!frameStepsToPrune_) return;
  frameStepsToPrune_ = false;
  // Pruned after the walk so that no component is skipped by shifting entries. A pruned one does
  // not come back, since it is already started.
  std::erase_if(frameSteps_, [](Component* c) { return c->noFrameStep_; });
}

void Scene::AdvanceAnimations() {
  const std::size_t count = animations_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animation* a = animations_[i].Get();
    if (a && a->Enabled() && a->Object().ActiveInHierarchy()) a->Advance(deltaMicros_);
  }
}

void Scene::MarkDead(GameObject& object, std::vector<GameObject*>& dead) {
  // Told while the object still counts as active. An inactive object was told when it was switched
  // off, so it is not told again.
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
  // The queue is emptied up front, so a Destroy called from OnDeactivated goes into a new queue
  // for the next frame. If a parent and its child are both queued, the child may be dead already
  // when its turn comes.
  for (const ObjectRef& ref : std::exchange(destroyQueue_, {})) {
    GameObject* o = ref.Get();
    if (!o || o->dead_) continue;
    auto& siblings = o->parent_ ? o->parent_->children_ : roots_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), o));
    MarkDead(*o, dead);
  }
  CancelInactiveSequences();
  SweepSequences();
  std::erase_if(frameSteps_, [](Component* c) { return c->destroyed_; });
  std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
  std::erase_if(objects_, [](GameObject* o) { return o->dead_; });
  std::erase_if(animations_, [](const Ref<Animation>& a) { return !a.Get(); });
  // Freed last, because the filters above still read flags through pointers to these objects and
  // their components.
  for (GameObject* o : dead) FreeSlot(o->slot_);
  MarkChanged();
}

void Scene::FreeSlot(std::uint32_t slot) {
  // Handles carry the generation they were made with, so raising it tells old ones apart from the
  // slot's next object.
  ++slots_[slot].generation;
  slots_[slot].object = nullptr;
  freeSlots_.push_back(slot);
  owned_[slot].reset();
}

void Scene::Clear() {
  for (GameObject* o : objects_) {
    if (o->activeInHierarchy_) TellDeactivated(*o);
  }
  // Destroyed while the objects still exist, as the locals of a suspended sequence may refer to
  // them on the way out.
  for (auto h : sequences_) h.destroy();
  sequences_.clear();
  timed_.clear();
  timedRun_.clear();
  timedRunStart_ = 0;
  polled_.clear();
  endOfFrame_.clear();
  sweepNeeded_ = polledOutOfOrder_ = false;
  ui_.Reset();
  frameSteps_.clear();
  justStarted_.clear();
  pendingStart_.clear();
  animations_.clear();
  destroyQueue_.clear();
  objects_.clear();
  roots_.clear();
  // The slots themselves are kept with their generations, so handles from before a reload do not
  // match the new objects. The clock, frame count and serials run on as well.
  for (std::uint32_t i = 1; i < slots_.size(); ++i) {
    if (slots_[i].object) FreeSlot(i);
  }
  MarkChanged();
}

void Scene::SetScreen(ScreenSize screen) {
  input_.screen = screen;
  camera_.SetScreen(screen);
}

void Scene::Frame(const InputFrame& input, std::int64_t deltaMicros,
                  const std::function<void()>& draw) {
  // Compared before input_ is overwritten with the new frame's input.
  if (input.screen != input_.screen) MarkChanged();
  input_ = input;
  camera_.SetScreen(input.screen);
  ++frame_;
  deltaMicros_ = deltaMicros;
  nowMicros_ += deltaMicros;
  ui_.HandleInput(input_);
  RunFirstFrameCalls();
  RunFrameSteps();
  ResumeSequences(false);
  AdvanceAnimations();
  if (draw) draw();
  // Raised just before the pass: waits stamped earlier in the frame become ready, while one begun
  // during the pass carries the new number and waits for the next frame.
  ++endOfFrameEpoch_;
  ResumeSequences(true);
  CarryOutDestructions();
  // CarryOutDestructions returns early when nothing is queued, so sequences stopped by a mere
  // deactivation are removed here.
  SweepSequences();
  if (reloadRequested_) {
    // Reset before Load, so that a reload requested while loading takes effect at the end of the
    // next frame.
    reloadRequested_ = false;
    Clear();
    Load();
  }
}

}  // namespace tt
