// SPDX-License-Identifier: MIT
// The round engine keeps the match as a value beside the table, and the table
// at rest (after every trick gathered) shows exactly that value: no move
// refused, the hands (card by card in a debugging build), the tricks played,
// the led-suit tally and the seat to act. A fresh match and a match resumed
// from its save alike.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/HeadlessRun.h"
#include "cards/CardNames.h"
#include "model/CardCode.h"
#include "platform/TempDirectory.h"
#include "platform/fakes/RecordingLog.h"
#include "round/TableModel.h"
#include "support/Harness.h"

namespace tt {
namespace {

constexpr std::string_view kOutOfStep = "differs from the table";

TEST(ModelInStep, ACardObjectReadsAsItsCode) {
  test::Harness h([](Scene& scene) {
    for (const std::string& name : cards::StandardCardsOrder()) scene.CreateObject(name);
    scene.CreateObject("CardBack");
  });
  for (const std::string& name : cards::StandardCardsOrder()) {
    EXPECT_EQ(CodeOfCard(&h.Object(name)), model::CodeOf(name).value()) << name;
  }
  EXPECT_EQ(CodeOfCard(&h.Object("CardBack")), model::NoCard);
  EXPECT_EQ(CodeOfCard(ObjectRef()), model::NoCard);
}

TEST(ModelInStep, TheTableShowsTheMatchItKeepsAfterEveryTrick) {
  for (const std::uint64_t seed : {1u, 7u, 42u}) {
    RecordingLog log;
    std::ostringstream err;
    HeadlessRunOptions options;
    options.matches = 2;
    options.seed = seed;
    options.log = &log;
    ASSERT_EQ(RunMatches(options, err), 0) << err.str();
    EXPECT_FALSE(log.Contains(kOutOfStep)) << "seed " << seed;
  }
}

TEST(ModelInStep, AResumedMatchIsKeptFromItsSave) {
  for (const int stop : {1, 14, 40}) {
    const testing::TempDirectory dir;
    RecordingLog log;
    std::ostringstream err;
    HeadlessRunOptions options;
    options.seed = 9;
    options.prefsPath = dir / "prefs";
    options.stopAfterSave = stop;
    options.log = &log;
    ASSERT_EQ(RunMatches(options, err), 0) << err.str();
    options.stopAfterSave.reset();
    ASSERT_EQ(RunMatches(options, err), 0) << err.str();
    ASSERT_TRUE(log.Contains("Resumed the saved match")) << "stop " << stop;
    EXPECT_FALSE(log.Contains(kOutOfStep)) << "stop " << stop;
  }
}

}  // namespace
}  // namespace tt
