/*
 * Builds one seat's view of the match from the live components of the scene, changing none of
 * them. TableViewOf finds the components by name, copies hands, bids, tricks won and scores, then
 * replays the engine's list of plays to rebuild the trick on the table. From the bids it tells
 * bidding from playing, and fills in the legal choices to match. Any missing component, or a play
 * list that disagrees with the engine's own counts, gives nothing rather than a partly filled
 * view.
 */
#include "app/TableView.h"

#include <array>

#include "cards/Rules.h"
#include "cards/SeatNames.h"
#include "platform/GameObject.h"
#include "policies/OpenRound.h"
#include "round/GameController.h"
#include "scores/MatchNames.h"
#include "scores/ScoreBoard.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {

using model::CardCode;
using model::Seat;
using model::Seats;

struct TableParts {
  GameController* engine = nullptr;
  PlayerScript* human = nullptr;
  std::array<BotAI*, 3> bots{};
  ScoreBoard* board = nullptr;
};

template <class C>
C* ComponentOn(Scene& scene, std::string_view name) {
  GameObject* object = scene.Find(name);
  return object ? object->GetComponent<C>() : nullptr;
}

// All or nothing: the helpers below dereference these pointers without a test, relying on this
// check.
std::optional<TableParts> FindParts(Scene& scene) {
  TableParts parts;
  parts.engine = ComponentOn<GameController>(scene, names::SceneManager);
  parts.human = ComponentOn<PlayerScript>(scene, seats::Player);
  parts.board = ComponentOn<ScoreBoard>(scene, names::GameManager);
  for (std::size_t i = 0; i < parts.bots.size(); ++i) parts.bots[i] = ComponentOn<BotAI>(scene, seats::BySeatNumber[i + 1]);
  if (!parts.engine || !parts.human || !parts.board) return std::nullopt;
  for (const BotAI* bot : parts.bots) {
    if (!bot) return std::nullopt;
  }
  return parts;
}

// Dead handles and names that are no card are skipped, so the hand can be smaller than the list.
model::HandCards HandOf(const std::vector<ObjectRef>& cards) {
  model::HandCards hand;
  for (const ObjectRef& card : cards) {
    if (!card) continue;
    if (const auto code = model::CodeOf(card->Name())) hand.Insert(*code);
  }
  return hand;
}

const std::vector<ObjectRef>& HandCards(const TableParts& parts, Seat seat) {
  return seat == 0 ? parts.human->CardsInDeck : parts.bots[seat - 1]->CardsInDeck;
}

// BidMade counts only once the seat's flag says the bid is set. Until then the answer is 0, which
// TableViewOf takes as "has not bid".
int BidOf(const TableParts& parts, Seat seat) {
  if (seat == 0) return parts.engine->BidSet ? parts.human->BidMade : 0;
  const BotAI& bot = *parts.bots[seat - 1];
  return bot.IsBetSet ? bot.BidMade : 0;
}

int WonBy(const TableParts& parts, Seat seat) {
  return seat == 0 ? parts.human->WinCount : parts.bots[seat - 1]->WinCount;
}

void ReadScores(const ScoreBoard& board, model::SeatView& view) {
  const std::array<const std::vector<float>*, Seats> lists{&board.PlayerScore, &board.Bot1Score, &board.Bot2Score,
                                                           &board.Bot3Score};
  view.roundsScored = board.MatchesPlayed;
  // Once the last round is scored, one more than the rounds played would pass the end of the
  // match, hence the cap.
  view.round = std::min(board.MatchesPlayed + 1, model::RoundsPerMatch);
  for (int s = 0; s < Seats; ++s) {
    for (std::size_t r = 0; r < lists[s]->size() && r < view.scores.size(); ++r) {
      view.scores[r][s] = static_cast<std::int16_t>(cards::Tenths((*lists[s])[r]));
      view.totals[s] += view.scores[r][s];
    }
  }
}

// The cards of the round in playing order, and the trick on the table.
bool ReadPlays(const GameController& engine, model::SeatView& view) {
  view.playedBy.fill(model::NoSeat);
  int count = 0;
  for (const auto& [name, seatNumber] : engine.RoundPlays) {
    const auto code = model::CodeOf(name);
    // The engine numbers seats from 1, the model from 0. The deck-size test comes before the write
    // below, so a list that is too long cannot run past playOrder.
    if (!code || seatNumber < 1 || count == model::DeckSize) return false;
    view.playedBy[*code] = static_cast<Seat>(seatNumber - 1);
    view.playOrder[count++] = *code;
  }
  const int onTable = static_cast<int>(engine.ActiveCards.size());
  // With 3 tricks played and 2 cards on the table, the list must hold 3 * 4 + 2 = 14 plays. A full
  // table of four is refused too, as no seat is to act then.
  if (count != engine.RoundPlayed * Seats + onTable || onTable >= Seats) return false;
  model::Trick& trick = view.trick;
  CardCode winning = model::NoCard;
  // The trick is the tail of the list: of 14 plays with 2 on the table, entries 12 and 13.
  for (int i = count - onTable; i < count; ++i) {
    const CardCode card = view.playOrder[i];
    const Seat seat = view.playedBy[card];
    if (trick.count == 0) trick.leader = seat;
    // The first card leads and wins by default, since there is no winning card yet to compare it
    // with; later ones must beat the best so far.
    if (trick.count == 0 || policies::Takes(card, winning)) {
      winning = card;
      trick.winner = seat;
    }
    trick.plays[trick.count++] = {seat, card};
  }
  return true;
}

}  // namespace

std::optional<model::SeatView> TableViewOf(Scene& scene, Seat seat) {
  const std::optional<TableParts> found = FindParts(scene);
  // The seat is checked here because HandCards uses it as an index.
  if (!found || seat >= Seats || !found->engine->RoundPlaysWhole) return std::nullopt;
  const TableParts& parts = *found;
  model::SeatView view;
  view.seat = seat;
  view.toAct = seat;
  view.hand = HandOf(HandCards(parts, seat));
  for (Seat s = 0; s < Seats; ++s) {
    // Of the other seats' hands just the size enters the view, never the cards.
    view.handSizes[s] = static_cast<std::uint8_t>(HandOf(HandCards(parts, s)).size);
    view.bids[s] = static_cast<std::int8_t>(BidOf(parts, s));
    view.won[s] = static_cast<std::uint8_t>(WonBy(parts, s));
  }
  view.tally = {static_cast<std::uint8_t>(parts.engine->H_turn), static_cast<std::uint8_t>(parts.engine->C_turn),
                static_cast<std::uint8_t>(parts.engine->D_turn)};
  ReadScores(*parts.board, view);
  if (!ReadPlays(*parts.engine, view)) return std::nullopt;
  view.tricksPlayed = parts.engine->RoundPlayed;
  const bool bidding = view.bids[seat] == 0;
  view.phase = bidding ? model::Phase::Bidding : model::Phase::Playing;
  // The seat that bid first: the bids made run round the table up to this seat.
  view.roundLeader = seat;
  // Walks backwards from the seat while bids are found. If seat 2 is to bid and seats 1 and 0 have
  // bid but 3 has not, it passes 1 and 0, stops at 3 and leaves 0 as leader. If nobody has bid,
  // the seat itself leads.
  for (Seat s = static_cast<Seat>((seat + Seats - 1) % Seats); bidding && view.bids[s] != 0 && s != seat;
       s = static_cast<Seat>((s + Seats - 1) % Seats)) {
    view.roundLeader = s;
  }
  if (bidding) {
    view.legal = {true, model::LowestBid, model::HighestBid};
  } else {
    view.legal = model::LegalCards(view.hand, view.trick, seat == model::HumanSeat);
  }
  return view;
}

}  // namespace tt
