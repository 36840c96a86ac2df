// SPDX-License-Identifier: MIT
// Timed sequences: game-time waits on an integer clock, conditions, stopping with
// the object, and the cost of many pending at once.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/Sequence.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Notes the frame in which each wait ended, and counts its own frame steps apart from that, so a
// test can tell a component that is disabled from a sequence that has stopped.
class Timer : public ComponentOf<Timer> {
 public:
  std::vector<std::int64_t> firedAtFrame;
  int steps = 0;
  bool flag = false;

  Sequence After(double seconds) {
    co_await WaitSeconds(seconds);
    firedAtFrame.push_back(GetScene().FrameCount());
  }
  Sequence WhenFlagged() {
    // The condition is a local of the coroutine, so it lives in the coroutine's own frame for as
    // long as the sequence waits.
    auto flagged = Until([this] { return flag; });
    co_await flagged;
    firedAtFrame.push_back(GetScene().FrameCount());
  }

 protected:
  void OnFrame() override { ++steps; }
};

// Counts its own constructions and destructions. Declaring the copy constructor leaves no implicit
// move, so moves are counted as copies too. Anything leaked leaves alive above 0, and anything
// destroyed twice takes it below.
struct Counted {
  static inline int alive = 0;
  static inline int made = 0;
  Counted() { ++alive, ++made; }
  Counted(const Counted&) { ++alive, ++made; }
  ~Counted() { --alive; }
  bool operator()() const { return true; }
};

class Owner : public ComponentOf<Owner> {
 public:
  Sequence HoldsOne() {
    // The condition holds at its first test, but ready stays alive through the half second after
    // it, until the coroutine ends or is destroyed.
    auto ready = Until(Counted{});
    co_await ready;
    co_await WaitSeconds(0.5);
  }
};

// The builder runs inside the harness, so the component is handed out through a pointer that the
// test keeps.
Timer* AddTimer(Scene& s, Timer** out) {
  *out = &s.CreateObject("T").AddComponent<Timer>();
  return *out;
}

TEST(SequenceTest, SecondsFireOnTheFirstFrameAtOrAfterTheirTime) {
  struct Case {
    int fps;
    double seconds;
    std::int64_t frame;  // counted from the frame the sequence was started in
  };
  // The expected frame is the first n, at least 1, with n / fps >= seconds: 0.25 s at 60 fps is
  // 15, and 0.01 s at 30 fps is 0.3 of a frame and so 1. At 7 fps a frame has no exact binary
  // length, so a sum of rounded steps could miss frame 7.
  for (const Case c : {Case{60, 0.25, 15}, Case{60, 4.0, 240}, Case{60, 1.0, 60}, Case{4, 1.0, 4},
                       Case{7, 1.0, 7}, Case{60, 0.0, 1}, Case{30, 0.01, 1}}) {
    Timer* t = nullptr;
    test::Harness h([&](Scene& s) { AddTimer(s, &t); }, {.framesPerSecond = c.fps});
    h.Frame();
    const std::int64_t start = h.GetScene().FrameCount();
    t->StartSequence(t->After(c.seconds));
    // Running a second longer than the wait would also expose a sequence that fired twice.
    h.Seconds(c.seconds + 1);
    ASSERT_EQ(t->firedAtFrame.size(), 1u);
    EXPECT_EQ(t->firedAtFrame[0] - start, c.frame) << c.fps << " fps, " << c.seconds << " s";
  }
}

TEST(SequenceTest, ConditionIsTestedOncePerFrameFromTheNextFrame) {
  Timer* t = nullptr;
  test::Harness h([&](Scene& s) { AddTimer(s, &t); });
  h.Frame();
  // The flag is true before the start, yet nothing may fire inside StartSequence; the first test
  // comes with the next frame.
  t->flag = true;
  t->StartSequence(t->WhenFlagged());
  EXPECT_TRUE(t->firedAtFrame.empty());
  h.Frame();
  EXPECT_EQ(t->firedAtFrame.size(), 1u);
}

TEST(SequenceTest, DisablingKeepsSequencesDeactivatingStopsThem) {
  Timer* t = nullptr;
  test::Harness h([&](Scene& s) { AddTimer(s, &t); });
  h.Frame();
  t->StartSequence(t->After(0.5));
  t->SetEnabled(false);
  const int steps = t->steps;
  h.Seconds(1);
  EXPECT_EQ(t->steps, steps) << "a disabled component has no frame step";
  EXPECT_EQ(t->firedAtFrame.size(), 1u) << "but its sequences run on";

  t->SetEnabled(true);
  t->StartSequence(t->After(0.5));
  // Off and on again with no frame between: even so brief a deactivation ends the sequence, and
  // the count stays at the 1 from the first half.
  t->Object().SetActive(false);
  t->Object().SetActive(true);
  h.Seconds(1);
  EXPECT_EQ(t->firedAtFrame.size(), 1u) << "deactivation stopped the sequence for good";
  EXPECT_EQ(h.GetScene().PendingSequenceCount(), 0u);
}

TEST(SequenceTest, StartingOnAnInactiveObjectIsLoud) {
  Timer* t = nullptr;
  test::Harness h([&](Scene& s) { AddTimer(s, &t); });
  t->Object().SetActive(false);
  EXPECT_THROW(t->StartSequence(t->After(1)), std::logic_error);
}

TEST(SequenceTest, AwaitedConditionIsMadeAndDestroyedInBalance) {
  Owner* o = nullptr;
  test::Harness h([&](Scene& s) { o = &s.CreateObject("O").AddComponent<Owner>(); });
  // Zeroed just before the start, so that only this sequence's copies are counted.
  Counted::alive = Counted::made = 0;
  o->StartSequence(o->HoldsOne());
  h.Frames(2);
  EXPECT_GT(Counted::made, 0);
  h.Seconds(1);
  EXPECT_EQ(Counted::alive, 0);

  o->StartSequence(o->HoldsOne());
  // Destroyed before any frame has run, so the sequence is still waiting on its condition and must
  // release it from there.
  h.GetScene().Require("O").Destroy();
  h.Frame();
  EXPECT_EQ(Counted::alive, 0) << "a stopped sequence releases what it held";
}

TEST(SequenceTest, HundredsPendingOnOneObjectAllFireInStartOrder) {
  Timer* t = nullptr;
  test::Harness h([&](Scene& s) { AddTimer(s, &t); });
  h.Frame();
  // Three delays a thousandth of a second apart take turns, so the order in which the waits end is
  // not simply the order in which they were started.
  for (int i = 0; i < 300; ++i) t->StartSequence(t->After(2.0 + (i % 3) * 0.001));
  EXPECT_EQ(h.GetScene().PendingSequenceCount(), 300u);
  h.Seconds(3);
  EXPECT_EQ(t->firedAtFrame.size(), 300u);
  EXPECT_TRUE(std::is_sorted(t->firedAtFrame.begin(), t->firedAtFrame.end()));
}

// Sequences that affect each other through shared state: Raise sets the flag that AwaitFlag waits
// for, and Stop switches off the object behind victim. Each firing is noted with its label and
// frame.
class Chain : public ComponentOf<Chain> {
 public:
  std::vector<std::pair<std::string, std::int64_t>> fired;

  void Note(std::string label) { fired.emplace_back(std::move(label), GetScene().FrameCount()); }
  bool flag = false;
  ObjectRef victim;

  // The label is taken by value so that the coroutine owns it; a reference to the caller's string
  // could dangle once the wait is over.
  Sequence Raise(std::string label, double seconds) {
    co_await WaitSeconds(seconds);
    Note(label);
    flag = true;
  }
  Sequence AwaitFlag(std::string label) {
    auto flagged = Until([this] { return flag; });
    co_await flagged;
    Note(label);
  }
  Sequence Later(std::string label, double seconds) {
    co_await WaitSeconds(seconds);
    Note(label);
  }
  Sequence Stop(double seconds) {
    co_await WaitSeconds(seconds);
    victim->SetActive(false);
  }
};

TEST(SequenceTest, TimedAndConditionWaitsResumeMergedInStartOrder) {
  Chain* c = nullptr;
  test::Harness h([&](Scene& s) { c = &s.CreateObject("C").AddComponent<Chain>(); });
  h.Frame();
  c->StartSequence(c->AwaitFlag("early"));
  c->StartSequence(c->Later("second", 0.5));
  c->StartSequence(c->Raise("raise", 0.5));
  c->StartSequence(c->AwaitFlag("late"));
  c->StartSequence(c->Later("first", 0.25));
  h.Seconds(1);
  ASSERT_EQ(c->fired.size(), 5u);
  // At 0.5 s the pass goes in start order: early finds the flag still false, second fires, raise
  // sets the flag, and late finds it true in the same frame. Early gets its next turn one frame
  // later.
  const std::int64_t raised = c->fired[2].second;
  using Fired = std::vector<std::pair<std::string, std::int64_t>>;
  EXPECT_EQ(c->fired, (Fired{{"first", c->fired[0].second},
                             {"second", raised},
                             {"raise", raised},
                             {"late", raised},
                             {"early", raised + 1}}))
      << "a condition made true earlier in the pass holds at its own turn; one tested before waits a frame";
  EXPECT_LT(c->fired[0].second, raised);
}

TEST(SequenceTest, SequenceStoppedEarlierInThePassDoesNotResume) {
  Chain* killer = nullptr;
  Chain* victim = nullptr;
  test::Harness h([&](Scene& s) {
    killer = &s.CreateObject("K").AddComponent<Chain>();
    victim = &s.CreateObject("V").AddComponent<Chain>();
  });
  h.Frame();
  killer->victim = &victim->Object();
  // Both half-second waits end in the same frame. The killer's was started first, so it switches
  // the victim off before the victim's turn comes.
  killer->StartSequence(killer->Stop(0.5));
  victim->StartSequence(victim->Later("victim", 0.5));
  victim->StartSequence(victim->AwaitFlag("waiting"));
  h.Seconds(1);
  // Switching the victim on again and raising its flag gives any sequence left over the chance to
  // fire; none may.
  victim->Object().SetActive(true);
  victim->flag = true;
  h.Seconds(1);
  EXPECT_TRUE(victim->fired.empty());
  EXPECT_EQ(h.GetScene().PendingSequenceCount(), 0u);
}

}  // namespace
}  // namespace tt
