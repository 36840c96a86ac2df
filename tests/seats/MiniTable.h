// SPDX-License-Identifier: MIT
#pragma once
// A small game table for the seat and motion tests: the round engine, the four
// seats and hands already dealt under them, as the deal leaves them. The hands
// are chosen by the test, so every turn can be set up exactly.
#include <array>
#include <string>
#include <vector>

#include "app/ArtNames.h"
#include "app/TableSpine.h"
#include "cards/CardNames.h"
#include "motion/Animate.h"
#include "motion/CardsAnim.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SoundSource.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TouchArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "round/GameController.h"
#include "round/TableModel.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"

namespace tt::test {

// By seat: "Player", "Bot1", "Bot2", "Bot3".
using Hands = std::array<std::vector<std::string>, 4>;

struct MiniTableOptions {
  Hands hands;
  // Off: the round engine is there to be read and called, but runs no round.
  bool engineRuns = true;
  // Off: the human seat does not start the round (no hand-up, no seats started).
  bool humanSeatRuns = true;
};

inline const std::array<std::string, 4> kSeatNames{"Player", "Bot1", "Bot2", "Bot3"};

inline GameObject& MakeCard(Scene& s, const std::string& name, GameObject& seat) {
  GameObject& card = s.CreateObject(name, &seat);
  card.SetPosition({0, 0, 0});  // the deal leaves every card at the table's centre
  card.AddComponent<Sprite>(art::Face(name), Vec2{7, 10}, 0);
  card.AddComponent<TouchArea>();
  card.AddComponent<Animate>().SetEnabled(false);
  return card;
}

inline ObjectRef MakeBidText(Scene& s, const std::string& name, GameObject& parent) {
  GameObject& display = s.CreateObject(name, &parent);
  s.CreateObject(name + "Bid", &display).AddComponent<Text>();
  s.CreateObject(name + "Won", &display).AddComponent<Text>();
  display.SetActive(false);
  return display.Ref();
}

// The whole table lies under "Table", which is switched on after the first
// frame, as the match start does, so that the seats see the real screen.
inline void BuildMiniTable(Scene& s, const MiniTableOptions& options) {
  GameObject& table = s.CreateObject("Table");
  table.SetActive(false);
  GameObject& engine = s.CreateObject("SceneManager", &table);
  engine.SetTag("GameController");
  auto& gc = engine.AddComponent<GameController>();
  gc.CardOrder = cards::StandardCardOrder();
  gc.CardSounds = {art::CardPut, art::TrickTaken};
  gc.SetEnabled(options.engineRuns);
  engine.AddComponent<SoundSource>();
  GameObject& marker = s.CreateObject("Pturn", &table);
  marker.SetActive(false);
  gc.Pturn = marker.Ref();
  GameObject& panel = s.CreateObject("BidPanel", &table);
  panel.SetActive(false);
  gc.BidPanel = panel.Ref();

  // The slider as the game's starts, at the lowest bid.
  auto& slider = s.CreateObject("BidSlider", &panel).AddComponent<Slider>();
  slider.minValue = 1;
  slider.maxValue = 13;
  slider.SetValue(1);
  TableSpine spine;
  spine.engine = &gc;
  spine.bidPanel = &panel;
  spine.bidSlider = &slider;
  BotAI* firstBot = nullptr;
  for (int seatIndex = 0; seatIndex < 4; ++seatIndex) {
    const std::string& name = kSeatNames[seatIndex];
    GameObject& seat = s.CreateObject(name, &table);
    // The seats' components come before the dealt cards, as in the game.
    if (seatIndex == 0) {
      seat.SetTag("Player");
      seat.SetPosition({0, -5, 0});
      auto& ps = seat.AddComponent<PlayerScript>();
      ps.CardsOrder = cards::StandardCardsOrder();
      ps.BidText = MakeBidText(s, "PlayerBidText", table);
      ps.SetEnabled(options.humanSeatRuns);
      gc.ps = &ps;
      spine.human = &ps;
    } else {
      seat.SetTag("Bot");
      auto& bot = seat.AddComponent<BotAI>();
      bot.BidText = MakeBidText(s, name + "BidText", table);
      bot.SetEnabled(false);
      // Every fan follows the place of "Bot1", the first computer seat made.
      if (seatIndex == 1) firstBot = &bot;
      auto& fan = seat.AddComponent<CardsAnim>();
      fan.bai = firstBot;
      spine.bots[seatIndex - 1] = &bot;
      spine.fans[seatIndex - 1] = &fan;
    }
    for (const std::string& card : options.hands[seatIndex]) MakeCard(s, card, seat);
    if (seatIndex == 0) continue;
    for (int k = 0; k < 3; ++k) {
      GameObject& back = s.CreateObject(name + "Back" + std::to_string(k + 1), &seat);
      back.SetPosition({0, 0, 0});
      back.AddComponent<Sprite>(art::Back(0), Vec2{7, 10}, 5 + k);
    }
  }
  HandOut(spine);
}

// The match as a test has set the table up by hand, for the engine to keep:
// every seat's hand, the cards on the table (played in turn up to the seat to
// act), the led-suit tally, and whether that seat has still to bid.
inline model::MatchState MatchOnTable(const GameController& gc, const std::array<const TableSeat*, 4>& seats,
                                      bool bidding) {
  model::MatchState state = model::Match::New().state();
  for (std::size_t seat = 0; seat < seats.size(); ++seat) {
    if (seats[seat]) state.hands[seat] = HandOf(seats[seat]->HandCards());
  }
  const auto toAct = static_cast<model::Seat>(gc.TurnValue - 1);
  const int played = static_cast<int>(gc.ActiveCards.size());
  cards::Hand onTable;
  for (int i = 0; i < played; ++i) {
    const auto seat = static_cast<model::Seat>((toAct + model::Seats - played + i) % model::Seats);
    state.trick.plays[i] = {seat, CodeOfCard(gc.ActiveCards[i])};
    onTable.push_back(model::CardOf(state.trick.plays[i].card));
  }
  state.trick.count = static_cast<std::uint8_t>(played);
  state.trick.leader = played ? state.trick.plays[0].seat : toAct;
  if (played) state.trick.winner = state.trick.plays[cards::WinningIndex(onTable)].seat;
  state.tally = {static_cast<std::uint8_t>(gc.H_turn), static_cast<std::uint8_t>(gc.C_turn),
                 static_cast<std::uint8_t>(gc.D_turn)};
  state.phase = bidding ? model::Phase::Bidding : model::Phase::Playing;
  state.roundLeader = state.trick.leader;
  state.toAct = toAct;
  return state;
}

// Hands of 13 taken in turn from the sorted deck: a fixed, fully known deal.
inline Hands SortedDeal() {
  Hands hands;
  const std::vector<std::string> deck = cards::StandardCardsOrder();
  for (std::size_t i = 0; i < deck.size(); ++i) hands[i % 4].push_back(deck[i]);
  return hands;
}

}  // namespace tt::test
