// SPDX-License-Identifier: MIT
#include "seats/BotAI.h"

#include <algorithm>
#include <optional>
#include <string>

#include "cards/Card.h"
#include "cards/CardNames.h"
#include "cards/CardObjects.h"
#include "motion/CardsAnim.h"
#include "motion/SeatPlaces.h"
#include "names/SeatNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "policies/HardPolicy.h"
#include "prefs/Pace.h"
#include "round/GameController.h"
#include "round/TableModel.h"
#include "seats/PlayerScript.h"

namespace tt {

namespace {

constexpr float kSlideStep = 0.5f;
constexpr double kPlayDelaySeconds = 1;
// Hard's play-outs per frame: forty frames, two thirds of the second the seat
// waits, decide a card, each spending about a third of a millisecond on it.
constexpr int kPlayoutsPerFrame = 150;
// Moves (x, y) towards the target by one slide step; true once it stands there.
bool SlideTowards(GameObject& seat, Vec2 target, float step) {
  const Vec3 here = seat.Position();
  const Vec3 next = MoveTowards({here.x, here.y, 0}, {target.x, target.y, 0}, step);
  seat.SetPosition(next);
  return next.x == target.x && next.y == target.y;
}

}  // namespace

void BotAI::OnCreate() {
  const motion::SeatPlace place = motion::SeatPlaceFor(GetScene().Screen());
  XPositionToSet = place.x;
  YPositionToSet = place.y;
}

void BotAI::OnFrame() {
  if (!TakePositions) return;
  const float X = XPositionToSet;
  const float Y = YPositionToSet;
  const float side = X == motion::NarrowSideX ? 15.0f : 16.0f;
  GameObject& seat = Object();
  const float step = kSlideStep * static_cast<float>(prefs::PaceFactor(*Device().prefs));
  // The cards are parked after the seat has moved, so they stand on their
  // parking place and not one slide step beside it.
  if (seat.Name() == seats::Bot1) {
    const bool placed = SlideTowards(seat, {-X, 0}, step);
    ParkCards({-side, 0, 0});
    if (placed) TakePositions = false;
  } else if (seat.Name() == seats::Bot2) {
    if (SlideTowards(seat, {0, Y}, step)) TakePositions = false;
    ParkCards({0, 10, 0});
  } else if (seat.Name() == seats::Bot3) {
    const bool placed = SlideTowards(seat, {X, 0}, step);
    ParkCards({side, 0, 0});
    if (placed) TakePositions = false;
  }
}

void BotAI::ParkCards(Vec3 place) {
  for (const ObjectRef& ref : CardsInDeck) {
    if (GameObject* card = ref.Get()) card->SetPosition(place);
  }
}

void BotAI::RunAtStart() {
  if (!levelTaken_) TakeLevel();
  IsBetSet = false;
  TakePositions = true;
  gc = parts.engine;
  GameObject& seat = Object();
  // The deal puts the cards first and the backs after them; a resumed round
  // deals fewer than thirteen.
  int count = 0;
  while (count < std::min(cards::HandSize, seat.ChildCount()) && cards::IsCardName(seat.Child(count).Name())) ++count;
  for (int i = 0; i < count; ++i) CardsInDeck.push_back(seat.Child(i).Ref());
  if (const PlayerScript* ps = parts.human.Get()) ps->SortCards(CardsInDeck);
  CountSuits();
  if (auto* backs = seat.GetComponent<CardsAnim>()) {
    auto back = [&seat](int i) { return i < seat.ChildCount() ? seat.Child(i).Ref() : ObjectRef(); };
    backs->Back1 = back(count);
    backs->Back2 = back(count + 1);
    backs->Back3 = back(count + 2);
  }
}

void BotAI::ResetForRound() {
  IsBetSet = false;
  TakePositions = true;
  SetEnabled(false);
}

void BotAI::TakeLevel() {
  levelTaken_ = true;
  level_ = ChosenLevel ? ChosenLevel() : policies::Level::Normal;
  if (level_ == policies::Level::Normal) return;
  levelPolicy_ = policies::MakeLevel(level_);
}

// A level's decision draws from a generator of its own, seeded by one draw of
// the game's: the search's many draws leave the game's sequence alone, and a
// match resumed from its save decides as it would have.
model::Generator BotAI::LevelRandom() {
  return model::Generator(static_cast<std::uint64_t>(Device().random->Range(0, 1 << 30)));
}

model::SeatView BotAI::View() const { return gc->ViewFor(seats::SeatNumber(Object().Name())); }

// At Normal the table's own rule draws from the game's generator, as it always
// has; another level draws from its own.
model::Move BotAI::Choose() {
  if (levelPolicy_) {
    model::Generator random = LevelRandom();
    return levelPolicy_->Choose(View(), random);
  }
  DeviceRandom random(*Device().random);
  return policy_.Choose(View(), random);
}

ObjectRef BotAI::CardFor(const model::Move& move) const {
  for (const ObjectRef& card : CardsInDeck) {
    if (CodeOfCard(card) == move.card) return card;
  }
  return ObjectRef();
}

void BotAI::SetTheBet() {
  if (!gc) return;
  const int bid = Choose().bid;
  IsBetSet = true;
  // The engine tells the match, which the seat's BidMade and line then show.
  gc->TakeBid(seats::SeatNumber(Object().Name()), bid);
  gc->ChangeTurn();
}

void BotAI::ShowBidAndWon(int bid, int won) {
  if (bid == BidMade && won == WinCount) return;
  BidMade = bid;
  WinCount = won;
  ShowSeatLine(BidText, BidMade, WinCount);
}

void BotAI::BotsChance(Vec2 Pos) {
  if (gc && gc->Online()) {
    StartSequence(PlayTold(Pos));
    return;
  }
  if (!IsBetSet) {
    SetTheBet();
    return;
  }
  if (!gc) return;
  if (level_ == policies::Level::Hard && !CardsInDeck.empty()) {
    StartSequence(ThinkThenPlay(View(), Pos));
    return;
  }
  if (gc->ActiveCards.empty()) {
    PlayFirstCard(Pos);
    return;
  }
  const std::string range = gc->CardToPlay(Object());
  PlayThisCard(range, Pos);
  Device().log->Write(range);
}

Sequence BotAI::PlayTold(Vec2 Pos) {
  const int seat = seats::SeatNumber(Object().Name());
  while (gc && !gc->ToldMove(seat)) {
    const auto frame = NextFrame();
    co_await frame;
  }
  if (!gc) co_return;
  const model::Move move = *gc->ToldMove(seat);
  gc->TakeToldMove();
  if (move.kind == model::Move::Kind::Bid) {
    IsBetSet = true;
    gc->TakeBid(seat, move.bid);
    gc->ChangeTurn();
    co_return;
  }
  gc->BringIntoHand(seat, move.card);
  SelectedCard = CardFor(move);
  if (SelectedCard) StartSequence(PlayCard(Pos));
}

void BotAI::Trade(const ObjectRef& give, const ObjectRef& take) {
  GameObject* incoming = take.Get();
  if (!incoming) return;
  std::erase(CardsInDeck, give);
  incoming->SetParent(&Object());
  incoming->SetPosition(Object().Position());
  CardsInDeck.push_back(take);
  if (const PlayerScript* ps = parts.human.Get()) ps->SortCards(CardsInDeck);
  CountSuits();
}

void BotAI::PlayFirstCard(Vec2 Pos) {
  if (CardsInDeck.empty() || !gc) return;
  SelectedCard = CardFor(Choose());
  StartSequence(PlayCard(Pos));
}

void BotAI::PlayThisCard(std::string_view len, Vec2 Pos) {
  const int count = static_cast<int>(CardsInDeck.size());
  if (count == 0 || !gc) return;
  const cards::Range range = cards::ParseRange(len, count);
  // The policy picks inside the range the engine wrote, or the range's last card.
  const ObjectRef pick = CardFor(Choose());
  const auto at = std::find(CardsInDeck.begin(), CardsInDeck.end(), pick) - CardsInDeck.begin();
  SelectedCard = pick && at >= range.first && at <= range.last ? pick : CardsInDeck[range.last];
  StartSequence(PlayCard(Pos));
}

// If one reference is empty the other is returned; gc is needed only when both are set.
ObjectRef BotAI::GetSmallest(ObjectRef Fgo, ObjectRef Sgo) const {
  if (!Fgo || !Sgo) return Sgo ? Sgo : Fgo;
  return cards::Outranks(gc->CardOf(Fgo), gc->CardOf(Sgo)) ? Fgo : Sgo;
}

double BotAI::PlayDelay() const { return prefs::PlaySeconds(*Device().prefs, kPlayDelaySeconds); }

Sequence BotAI::PlayCard(Vec2 Pos) {
  co_await WaitSeconds(PlayDelay());
  PutSelectedOnTable(Pos);
}

Sequence BotAI::ThinkThenPlay(model::SeatView view, Vec2 Pos) {
  const std::int64_t start = GetScene().NowMicros();
  policies::HardSearch search(view, policies::HardPolicy::DefaultPlayouts);
  model::Generator random = LevelRandom();
  while (!search.Step(random, kPlayoutsPerFrame)) {
    const auto frame = NextFrame();
    co_await frame;
  }
  SelectedCard = CardFor(model::Move::PlayCard(search.Best()));
  // A view out of step with the hand must not leave the table waiting.
  if (!SelectedCard && !CardsInDeck.empty()) SelectedCard = CardsInDeck.back();
  const double thought = static_cast<double>(GetScene().NowMicros() - start) / 1e6;
  if (thought < PlayDelay()) {
    const auto rest = WaitSeconds(PlayDelay() - thought);
    co_await rest;
  }
  PutSelectedOnTable(Pos);
}

void BotAI::PutSelectedOnTable(Vec2 Pos) {
  if (!SelectedCard || !gc) return;
  RemoveBackFor(static_cast<int>(CardsInDeck.size()));
  std::erase(CardsInDeck, SelectedCard);
  CountSuits();
  // The card comes out from under the seat's backs, turned face up, and not
  // from its parking place out of view.
  GameObject& card = *SelectedCard;
  card.SetPosition(Object().Position());
  if (auto* sprite = card.GetComponent<Sprite>()) sprite->SetEnabled(true);
  gc->PutOnTable(SelectedCard, Pos, static_cast<int>(gc->ActiveCards.size()) + 1, true);
}

// The seat shows as many back objects as it keeps cards, at most three.
void BotAI::RemoveBackFor(int handSize) {
  auto* backs = Object().GetComponent<CardsAnim>();
  if (!backs) return;
  // A count of 3 means two cards stay, so one back goes; from 4 cards up all three remain.
  ObjectRef* gone = handSize == 3 ? &backs->Back1
                  : handSize == 2 ? &backs->Back3
                  : handSize == 1 ? &backs->Back2
                                  : nullptr;
  if (gone && *gone) (*gone)->Destroy();
}

// BotPick is given these counts, so they must be renewed after every change to the hand.
void BotAI::CountSuits() { cards::CountSuitsInto(CardsInDeck, s, h, c, d); }

}  // namespace tt
