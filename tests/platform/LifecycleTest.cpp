// SPDX-License-Identifier: MIT
// The order of the three component calls and of timed sequences within a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/Sequence.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Where Note writes. It is a plain global so that components can reach it without being handed it,
// and it points at the running test's lines only between SetUp and TearDown; Note must not be
// called outside that span.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& line) { journal->push_back(line); }

// Writes a line for each of the three calls the scene makes to a component, so that a test can
// compare the whole order across several objects.
class Recorder : public ComponentOf<Recorder> {
 public:
  explicit Recorder(std::string n = "") : name(std::move(n)) {}
  std::string name;
  int frames = 0;

 protected:
  void OnCreate() override { Note(name + ".create"); }
  void OnFirstFrame() override { Note(name + ".first"); }
  void OnFrame() override {
    ++frames;
    Note(name + ".frame");
  }
};

class Waiter : public ComponentOf<Waiter> {
 public:
  // The label is taken by value because the sequence outlives the call that made it: a reference
  // could dangle once the body resumes in a later step.
  Sequence Run(std::string label) {
    Note(label + ".start");
    co_await NextFrame();
    Note(label + ".next");
    co_await EndOfFrame();
    Note(label + ".eof");
  }
};

// Overrides none of the calls, so it adds nothing to the journal while sitting among components
// that do.
class Still : public ComponentOf<Still> {};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &lines; }
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> lines;
};

TEST_F(LifecycleTest, CreationPrecedesFirstFramePrecedesFrameSteps) {
  test::Harness h([](Scene& s) {
    auto& a = s.CreateObject("A");
    a.AddComponent<Recorder>("a");
    s.CreateObject("B", &a).AddComponent<Recorder>("b");
  });
  // Creation happens while the scene is being built, before any frame is run.
  EXPECT_EQ(lines, (std::vector<std::string>{"a.create", "b.create"}));
  h.Frame();
  // Every first-frame call comes before any frame step, so b is ready by the time a takes its
  // first step.
  EXPECT_EQ(lines, (std::vector<std::string>{"a.create", "b.create", "a.first", "b.first",
                                             "a.frame", "b.frame"}));
}

TEST_F(LifecycleTest, ActivatingASubtreeCreatesAllBeforeAnyFirstFrame) {
  ObjectRef table;
  test::Harness h([&](Scene& s) {
    auto& t = s.CreateObject("Table");
    // The parent is switched off before its children are attached, which puts off their creation
    // too.
    t.SetActive(false);
    table = &t;
    s.CreateObject("Seat", &t).AddComponent<Recorder>("seat");
    s.CreateObject("Card", &t).AddComponent<Recorder>("card");
  });
  h.Frame();
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(h.Shown("Seat"));
  table->SetActive(true);
  // Activation creates both at once, without waiting for a frame, while their first-frame calls
  // wait for the next one.
  EXPECT_EQ(lines, (std::vector<std::string>{"seat.create", "card.create"}));
  h.Frame();
  EXPECT_EQ(lines, (std::vector<std::string>{"seat.create", "card.create", "seat.first",
                                             "card.first", "seat.frame", "card.frame"}));
  table->SetActive(false);
  table->SetActive(true);
  h.Frame();
  // Six lines from before and two frame steps: switching off and on again repeats neither creation
  // nor first frame.
  EXPECT_EQ(lines.size(), 8u) << "creation and the first frame happen once";
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNeitherStartedNorStepped) {
  Recorder* r = nullptr;
  test::Harness h([&](Scene& s) {
    r = &s.CreateObject("A").AddComponent<Recorder>("a");
    // Disabling the component, unlike switching off its object, does not hold back creation.
    r->SetEnabled(false);
  });
  h.Frames(3);
  EXPECT_EQ(lines, (std::vector<std::string>{"a.create"}));
  r->SetEnabled(true);
  h.Frame();
  EXPECT_EQ(lines, (std::vector<std::string>{"a.create", "a.first", "a.frame"}));
}

TEST_F(LifecycleTest, FrameStepsKeepCreationOrderThroughLateEnablingAndAttaching) {
  Recorder* late = nullptr;
  GameObject* first = nullptr;
  test::Harness h([&](Scene& s) {
    first = &s.CreateObject("A");
    first->AddComponent<Recorder>("a");
    first->AddComponent<Still>();
    late = &s.CreateObject("B").AddComponent<Recorder>("b");
    late->SetEnabled(false);
    s.CreateObject("C").AddComponent<Recorder>("c");
  });
  h.Frames(3);
  // Drops the lines of the first three frames, so only what follows the late changes is compared.
  lines.clear();
  late->SetEnabled(true);
  first->AddComponent<Recorder>("d");
  h.Frames(2);
  // d is created on attaching, but steps last although it sits on the first object, since it was
  // attached last. b was enabled late and still keeps its place between a and c.
  EXPECT_EQ(lines, (std::vector<std::string>{"d.create", "b.first", "d.first", "a.frame", "b.frame",
                                             "c.frame", "d.frame", "a.frame", "b.frame", "c.frame",
                                             "d.frame"}));
}

TEST_F(LifecycleTest, SequencesRunAtOnceThenResumeInStartOrderAfterFrameSteps) {
  Waiter* w = nullptr;
  test::Harness h([&](Scene& s) {
    auto& o = s.CreateObject("W");
    w = &o.AddComponent<Waiter>();
    o.AddComponent<Recorder>("r");
  });
  // Gets the recorder's creation and first frame out of the way before the lines are cleared.
  h.Frame();
  lines.clear();
  w->StartSequence(w->Run("one"));
  w->StartSequence(w->Run("two"));
  // StartSequence runs the body up to its first wait before it returns.
  EXPECT_EQ(lines, (std::vector<std::string>{"one.start", "two.start"}));
  h.Frame();
  // All sequences pass one stage before any enters the next: both resume after the frame steps,
  // and only then do both reach the end of the frame.
  EXPECT_EQ(lines, (std::vector<std::string>{"one.start", "two.start", "r.frame", "one.next",
                                             "two.next", "one.eof", "two.eof"}));
  EXPECT_EQ(h.GetScene().PendingSequenceCount(), 0u);
}

}  // namespace
}  // namespace tt
