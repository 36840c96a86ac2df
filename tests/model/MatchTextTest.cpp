// SPDX-License-Identifier: MIT
// The match's text form: every state of whole matches reads back as the same
// match, and text that is damaged or breaks the rules is refused with a reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/MatchPlay.h"
#include "model/MatchText.h"
#include "model/ModelTables.h"
#include "policies/ClassicPolicy.h"
#include "policies/RandomPolicy.h"

namespace tt::model {
namespace {

// Writes matches as text and reads them back, expecting an equal match or, for damaged text, a
// refusal with its reason. This watcher is handed to PlayMatch and makes the round trip at each of
// its callbacks, counting those that could be read. The other tests write an arranged match,
// change one piece of the text with Replace and read the result.
class RoundTrip final : public arena::MatchWatcher {
 public:
  void BeforeMove(const Match& match, Seat, const Move&) override { Check(match); }
  void AfterGather(const Match& match) override { Check(match); }
  void AfterRound(const Match& match) override { Check(match); }
  int checked = 0;

 private:
  void Check(const Match& match) {
    const MatchRead read = ReadMatch(WriteMatch(match));
    // A failed read leaves this call before the count goes up, but the match being played goes on.
    ASSERT_TRUE(read.match) << read.error << "\n" << WriteMatch(match);
    EXPECT_EQ(*read.match, match);
    ++checked;
  }
};

TEST(MatchTextTest, EveryStateOfWholeMatchesReadsBackAsTheSameMatch) {
  policies::ClassicPolicy classic;
  policies::RandomPolicy random;
  RoundTrip trip;
  for (std::uint64_t index = 0; index < 3; ++index) {
    const Match end = arena::PlayMatch({&random, &classic, &random, &classic}, 11, index, &trip);
    const MatchRead read = ReadMatch(WriteMatch(end));
    ASSERT_TRUE(read.match) << read.error;
    // The finished match is compared here as well, apart from the watcher's callbacks.
    EXPECT_EQ(*read.match, end);
  }
  // Three matches of five rounds, each with 4 bids and 52 cards, make 840 moves. The checks after
  // gathers and rounds come on top, so the count must be greater.
  EXPECT_GT(trip.checked, 3 * 5 * 56);
  // Before the first deal, too.
  const MatchRead fresh = ReadMatch(WriteMatch(Match::New(3)));
  ASSERT_TRUE(fresh.match) << fresh.error;
  EXPECT_EQ(*fresh.match, Match::New(3));
}

// The arranged table after the bids and two cards of the first trick.
std::string MidTrick() {
  Match match = test::ArrangedMatch(2);
  // Bot1 opens this arranged match, so the bids go 1, 2, 3, 0. After the two cards below, Bot3 is
  // to act, as the edited lines of the cases expect.
  for (const Seat seat : {1, 2, 3, 0}) match.Apply(seat, Move::MakeBid(2));
  match.Apply(1, Move::PlayCard(test::Code("7H")));
  match.Apply(2, Move::PlayCard(test::Code("5S")));
  return WriteMatch(match);
}

// Changes the first match only, in its own copy of the text. It throws when the piece is absent,
// so a change of format shows up as an error and not as a case that tests undamaged text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::invalid_argument("no \"" + from + "\" in the text");
  return text.replace(at, from.size(), to);
}

TEST(MatchTextTest, DamagedOrImpossibleTextIsRefusedWithItsReason) {
  const std::string good = MidTrick();
  // The untouched text must read first, or the refusals below could come from something other than
  // the damage.
  ASSERT_TRUE(ReadMatch(good).match) << ReadMatch(good).error << "\n" << good;
  // Most cases differ from the good text in one place, and the reason shows which check caught it.
  // A bid of 14 fails the range of 0 to 13, whereas a bid of 0 is within it and is refused because
  // play has begun with a seat that has not bid.
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"", "expected a line \"tricktable-model\""},
      {Replace(good, "tricktable-model 1", "tricktable-model 2"), "not a match of this game"},
      {Replace(good, "phase playing", "phase dozing"), "no phase \"dozing\""},
      {Replace(good, "bids 2 2 2 2", "bids 2 14 2 2"), "is not a number from 0 to 13"},
      {Replace(good, "bids 2 2 2 2", "bids 2 0 2 2"), "a seat has not bid"},
      {Replace(good, "to-act Bot3", "to-act Player"), "the seat to play is not the next"},
      {Replace(good, "played Bot1 7H", "played Bot1 7H 4S"), "a card is both held and played"},
      {Replace(good, "hand Player 4S", "hand Player"), "a card is missing or twice"},
      {Replace(good, "hand Player 4S", "hand Player QH"), "a card is missing or twice"},
      {Replace(good, "hand Player 4S", "hand Player 4S 4S"), "a hand holds too many cards or one twice"},
      {Replace(good, "hand Player 4S", "hand Player 4S 1S"), "\"1S\" is not a card"},
      {Replace(good, "won 0 0 0 0", "won 1 0 0 0"), "the tricks won are not the tricks gathered"},
      {Replace(good, "leaders 2 0 Bot1", "leaders 2 2 Bot1"), "the previous match's first leader"},
      {Replace(good, "leaders 2 0 Bot1", "leaders 3 0 Bot1"), "the round's leader is not the seat after"},
      {Replace(good, "trick Bot1 7H 5S", "trick Bot1 5S 7H"), "a card of a trick is not its seat's"},
      {Replace(good, "order 7H 5S", "order 7H 7H"), "the order of play is not the cards played"},
      {Replace(good, "end\n", ""), "expected a line \"end\""},
      {good + "more\n", "text after the end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const MatchRead read = ReadMatch(c.text);
    EXPECT_FALSE(read.match) << c.reason;
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << "got: " << read.error;
  }
}

// A save that kept no last trick: the match goes on, the next lead taken as it stands.
TEST(MatchTextTest, AMatchWithoutItsLastTrickReadsAndPlaysOn) {
  Match match = test::ArrangedMatch(2);
  for (const Seat seat : {1, 2, 3, 0}) match.Apply(seat, Move::MakeBid(2));
  // Hearts are led and Bot2's five of spades trumps; Bot3's two of spades is lower. Bot2 takes the
  // trick, which is why seat 2 is to act after the read.
  for (const auto& [seat, card] : std::vector<std::pair<Seat, const char*>>{{1, "7H"}, {2, "5S"}, {3, "2S"}, {0, "2H"}}) {
    match.Apply(seat, Move::PlayCard(test::Code(card)));
  }
  match.Gather();
  const std::string kept = WriteMatch(match);
  const MatchRead read = ReadMatch(Replace(kept, "last Bot1 7H 5S 2S 2H", "last -"));
  ASSERT_TRUE(read.match) << read.error;
  // A copy is needed because playing on changes the match, and the read result is const.
  Match resumed = *read.match;
  EXPECT_EQ(resumed.toAct(), 2);
  EXPECT_TRUE(resumed.Apply(2, Move::PlayCard(test::Code("9C"))).Applied());
  // A last trick must be made of cards its seats played.
  EXPECT_FALSE(ReadMatch(Replace(kept, "last Bot1 7H 5S 2S 2H", "last Bot1 7H 5S 2S 3H")).match);
}

}  // namespace
}  // namespace tt::model
