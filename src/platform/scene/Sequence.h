// SPDX-License-Identifier: MIT
#pragma once
// Timed sequences: coroutines started on a component and resumed by the scene
// once per frame, in the order they were started.
//
// g++ 12 can destroy a temporary inside a co_await operand twice. Await plain
// values (WaitSeconds(1.0)) or build the awaitable into a named local first:
//   auto bidMade = Until([this] { return Bid(); });
//   co_await bidMade;
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/compat/Coroutine.h"

namespace tt {

class Scene;
class Component;

enum class WaitKind { None, Seconds, Frame, EndOfFrame, Until };

// What a suspended sequence waits for; filled in by the awaitables.
struct WaitState {
  WaitKind kind = WaitKind::None;
  std::int64_t dueMicros = 0;
  std::int64_t frame = 0;
  std::uint64_t endOfFrameEpoch = 0;
  bool (*check)(void*) = nullptr;
  void* checkContext = nullptr;
};

class Sequence {
 public:
  struct promise_type {
    Scene* scene = nullptr;
    Component* owner = nullptr;
    // The start order, by which the scene resumes sequences, and the place in
    // the scene's list of live sequences.
    std::uint64_t serial = 0;
    std::size_t index = 0;
    bool done = false;
    bool cancelled = false;
    std::exception_ptr error;
    WaitState wait;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() { done = true; }
    void unhandled_exception() {
      error = std::current_exception();
      done = true;
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&&) = delete;
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// The scene's clock as the awaitables need it, and the note of a new wait that
// files the sequence where the scene looks for due ones.
std::int64_t SceneNowMicros(const Scene& scene);
std::int64_t SceneFrame(const Scene& scene);
std::uint64_t SceneEndOfFrameEpoch(const Scene& scene);
void SceneNoteWait(Scene& scene, Sequence::Handle sequence);

struct SecondsWait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    WaitState& w = h.promise().wait;
    Scene& scene = *h.promise().scene;
    w.kind = WaitKind::Seconds;
    w.frame = SceneFrame(scene);
    w.dueMicros = SceneNowMicros(scene) + static_cast<std::int64_t>(seconds * 1e6 + 0.5);
    SceneNoteWait(scene, h);
  }
  void await_resume() const noexcept {}
};

struct FrameWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait.kind = WaitKind::Frame;
    h.promise().wait.frame = SceneFrame(*h.promise().scene);
    SceneNoteWait(*h.promise().scene, h);
  }
  void await_resume() const noexcept {}
};

struct EndOfFrameWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait.kind = WaitKind::EndOfFrame;
    h.promise().wait.endOfFrameEpoch = SceneEndOfFrameEpoch(*h.promise().scene);
    SceneNoteWait(*h.promise().scene, h);
  }
  void await_resume() const noexcept {}
};

// Holds the condition inside the coroutine frame, so waiting allocates nothing.
template <class Condition>
struct UntilWait {
  Condition condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept {
    WaitState& w = h.promise().wait;
    w.kind = WaitKind::Until;
    w.frame = SceneFrame(*h.promise().scene);
    w.check = [](void* c) { return static_cast<bool>((*static_cast<Condition*>(c))()); };
    w.checkContext = &condition;
    SceneNoteWait(*h.promise().scene, h);
  }
  void await_resume() const noexcept {}
};

// Resumes on the first frame at or after the given game time from now.
inline SecondsWait WaitSeconds(double seconds) { return {seconds}; }
// Resumes in the next frame.
inline FrameWait NextFrame() { return {}; }
// Resumes after this frame is drawn.
inline EndOfFrameWait EndOfFrame() { return {}; }
// Tests the condition once per frame, from the next frame on.
template <class Condition>
UntilWait<Condition> Until(Condition condition) {
  return {std::move(condition)};
}

}  // namespace tt
